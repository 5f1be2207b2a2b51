// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// daybrook-weatherd: Daybrook's local weather service.
#include "Gazetteer.h"
#include "ServiceOptions.h"
#include "WeatherServer.h"
#include "WeatherService.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace daybrook::weatherd;
    ServiceOptions options;
    std::string error;
    // Bad options print the error and the usage and exit with 2; help exits with 0.
    if (!ParseServiceOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::cerr << "daybrook-weatherd: " << error << "\n\n" << ServiceUsage();
        return 2;
    }
    if (options.help) {
        std::cout << ServiceUsage();
        return 0;
    }

    // The serving threads inherit this mask, so only the main thread receives these signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    // Blocked here, before the server starts any thread, so sigwait below is where they are
    // received.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A write to a closed connection then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    const WeatherService service(options, &std::cerr);
    WeatherServer server(service, &std::cerr);
    const int port = server.Bind(options.bind, options.port);
    if (port < 0) {
        std::cerr << "daybrook-weatherd: cannot listen on " << options.bind << " port "
                  << options.port << "\n";
        // A failed bind exits with 1.
        return 1;
    }
    // The port Bind returned goes to standard output alone and flushed, so a reader of standard
    // output gets it at once.
    std::cout << port << std::endl;
    if (options.source == WeatherSource::OpenMeteo)
        std::cerr << "daybrook-weatherd: real weather from Open-Meteo on " << server.BaseAddress()
                  << "/\n";
    else
        std::cerr << "daybrook-weatherd: demo weather (simulated, not a forecast) for "
                  << Cities().size() << " places on " << server.BaseAddress() << "/\n";
    server.Start();

    int received = 0;
    // The main thread waits for SIGINT, SIGTERM or SIGHUP, then stops the server and exits with 0.
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
