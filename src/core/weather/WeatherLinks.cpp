#include "weather/WeatherLinks.h"

#include "platform/Text.h"

namespace daybrook {

namespace {
std::string PositionStep(int position)
{
    return "link//pos=" + std::to_string(position);
}
} // namespace

WeatherLinks::WeatherLinks() : WeatherFeed("Links", "weather") {}

std::string WeatherLinks::Address(const WeatherRequest& request)
{
    return request.Address("/weather/local/%s?link=xoap&prod=xoap&par=%s&key=%s", false);
}

bool WeatherLinks::Fetch(const WeatherRequest& request, std::stop_token stop)
{
    return Download(Address(request), nullptr, stop);
}

bool WeatherLinks::UpdateIfStale(const WeatherRequest& request, std::stop_token stop)
{
    if (HasData() && AgeMinutes() < kStaleMinutes)
        return false;
    return Fetch(request, stop);
}

std::string WeatherLinks::LinkText(int position) const
{
    return Snapshot()->document.Query({"weather", "lnks", PositionStep(position), "t"});
}

std::string WeatherLinks::LinkAddress(int position) const
{
    std::string address =
        Snapshot()->document.Query({"weather", "lnks", PositionStep(position), "l"});
    const std::string_view trimmed = TrimWhiteSpace(address);
    if (!StartsWithIgnoreCase(trimmed, "http://") && !StartsWithIgnoreCase(trimmed, "https://"))
        return {};
    return std::string(trimmed);
}

WeatherLink WeatherLinks::Link(int position) const
{
    return {LinkText(position), LinkAddress(position)};
}

} // namespace daybrook
