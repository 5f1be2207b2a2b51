// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The month view at 1280 x 900 with every day cell full: a long note, three reminders, a
// special event and a forecast in each of the 37 cells. A full repaint (the background kept)
// and a month step (the note cache read from the database, then the repaint).
// Run: build/bench/bench_MonthView
#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "calendar/MonthGrid.h"
#include "calendar/SpecialEventList.h"
#include "core/db/DbTestSupport.h"
#include "db/DbNotes.h"
#include "gui/app/InteractiveServices.h"
#include "gui/app/ProcessObjects.h"
#include "gui/calendar/ViewCalendar.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "reminders/ReminderStore.h"
#include "support/TestSupport.h"
#include "themes/Theme.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

using namespace daybrook;

// 37 forecast days from the first cell of October 2007 (Sunday, 30 September) on.
std::string ForecastAnswer()
{
    std::string xml = "<weather ver=\"2.0\"><head><ut>F</ut><ud>mi</ud><us>mph</us><up>in</up>"
                      "<ur>in</ur></head><dayf><lsup>9/30/07 6:00 AM EDT</lsup>";
    const std::string part = "<icon>28</icon><t>Mostly Cloudy</t><bt>M Cloudy</bt><wind><s>10</s>"
                             "<t>NW</t></wind><ppcp>30</ppcp><hmid>50</hmid>";
    for (int d = 0; d < MonthGrid::kCells; ++d) {
        xml += "<day d=\"" + std::to_string(d) + "\" t=\"Sunday\" dt=\"" +
               (d == 0 ? "Sep 30" : "Oct " + std::to_string(d)) +
               "\"><hi>75</hi><low>60</low><sunr>7:00 AM</sunr><suns>6:30 PM</suns><part p=\"d\">" +
               part + "</part><part p=\"n\">" + part + "</part></day>";
    }
    return xml + "</dayf></weather>";
}

// The benchmark's data must be in place; a failure ends the run instead of measuring less.
void Require(bool done, const char* what)
{
    if (!done)
        throw std::runtime_error(std::string("cannot ") + what);
}

class FullMonth {
public:
    FullMonth() : m_clock(2007, 9, 30, 6, 0)
    {
        {
            // The database and the forecast's cache file are in place before the objects are
            // made: the weather feeds read their cache when made. The settings keep both names.
            SettingsStore settings;
            test::NewTestDatabase(m_folders, settings);
            const std::string cache = CacheFolder(settings);
            Require(CreateFolderPath(cache), "make the cache folder");
            const std::string forecast = cache + "Forecast.xml";
            std::ofstream(forecast, std::ios::binary) << ForecastAnswer();
            Require(SetFileWriteTime(forecast, Clock::UnixNow()), "date the forecast");
            Require(settings.Flush(), "store the settings");
        }
        m_objects.CreateSettings({});
        AppContext& context = m_objects.CreateObjects();
        Require(m_objects.OpenDatabase(), "open the database");
        {
            DbNotes notes(context.database);
            CalDate day(2007, 8, 1);
            for (int i = 0; i < 130; ++i, day.NextDay()) {
                Require(notes.WriteDay(day, "Dentist at nine, then the long drive to the coast "
                                            "with the whole family\nPick up the dry cleaning "
                                            "on the way") == 1,
                        "store a note");
            }
        }
        ReminderStore& reminders = context.reminders;
        Require(reminders.Load(), "read the reminders");
        for (int hour = 8; hour < 11; ++hour) {
            ReminderRecord record;
            record.recur = 1; // daily: a reminder mark and three lines in every cell
            record.date = "00000000";
            record.time = Format("%02d00", hour);
            record.text = "Stand-up meeting in the large room";
            record.flags = 1;
            Require(reminders.Add(record) != 0, "store a reminder");
        }
        std::string events;
        for (int day = 1; day <= 31; ++day)
            events += Format("00%02d0000 0 | Event of the %d\r\n", day, day);
        m_folders.Program().Write("events.dat", events);
        Require(context.specialEvents.Reload(), "read the special events");
        Require(context.theme.Load(std::string(DAYBROOK_PROGRAM_DIR) + "/Themes/BlueSky.wct"),
                "load the theme");

        m_view = std::make_unique<ViewCalendar>(context);
        m_view->resize(1280, 900);
        m_view->ShowMonth(CalDate(2007, 10, 1));
        m_view->Control().Select(20);
    }

    ViewCalendar& View() { return *m_view; }

private:
    test::SandboxFolders m_folders;
    test::FixedClock m_clock;
    InteractiveServices m_services;
    ProcessObjects m_objects{m_services.Services()};
    std::unique_ptr<ViewCalendar> m_view;
};

void BM_FullRepaint(benchmark::State& state)
{
    FullMonth month;
    QImage target(1280, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        month.View().Control().Paint(painter, target.size());
    }
    state.counters["forecasts"] =
        month.View().Control().CellHasForecast(36, target.size()) ? 37 : 0;
    state.counters["lines36"] =
        static_cast<double>(month.View().Control().CellLines(36, target.size()).size());
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

void BM_MonthStep(benchmark::State& state)
{
    FullMonth month;
    QImage target(1280, 900, QImage::Format_ARGB32_Premultiplied);
    int step = 1;
    for (auto _ : state) {
        month.View().StepMonth(step);
        step = -step;
        QPainter painter(&target);
        month.View().Control().Paint(painter, target.size());
    }
}
BENCHMARK(BM_MonthStep)->Unit(benchmark::kMillisecond);

} // namespace
