// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// A theme file and a theme pack as "Open Theme" reads them: the input is loaded as a theme and
// as a pack whose months name theme files beside it (the input itself among them), and every
// view reads the fields of the theme it is given.
#include "FuzzSupport.h"
#include "base/SettingsStore.h"
#include "calendar/CalDate.h"
#include "themes/Theme.h"
#include "themes/ThemePack.h"
#include "themes/ThemeViews.h"

#include <cstdlib>
#include <filesystem>

using namespace daybrook;

namespace {
void ReadFields(const Theme& theme, std::string& sink)
{
    const ThemeFields& f = theme.Fields();
    sink += f.themePath + f.calendarImage + f.monthFont + f.yearFont + f.miniFont + f.eventsFont +
            f.forecastFont + f.navigationImage + f.styleCommon + f.styleForecast + f.styleCurrent +
            f.styleHourly;
    std::uint64_t numbers =
        static_cast<std::uint64_t>(f.headerStartY) + f.headerHeight + f.headerStartX +
        f.headerWidth + f.headerBackColor + f.headerBlend + f.monthSize + f.monthColor +
        f.yearSize + f.yearColor + f.miniSize + f.miniColor + f.miniDaysColor + f.dowBackColor +
        f.dowTextColor + f.bodyBackColor + f.gridColor + f.curMonthColor + f.nonMonthColor +
        f.notesColor + f.remindTickColor + f.hiliteTodayColor + f.hiliteSelectColor + f.eventsSize +
        f.eventsColor + f.forecastSize + f.forecastColor + f.notesDateColor + f.notesSepColor +
        f.notesWxColor + f.navBackColor + f.navTextColor + f.severeColor + f.navHiliteColor +
        f.clockColorOn + f.clockColorOff;
    fuzz::Keep(numbers);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string folder = fuzz::Sandbox() + "/Themes/";
    static const bool made = [] {
        std::filesystem::create_directories(folder);
        // The shipped themes, for the months of a pack such as the shipped one to name.
        for (const auto& entry :
             std::filesystem::directory_iterator(DAYBROOK_SOURCE_DIR "/data/Themes")) {
            if (entry.path().extension() == ".wct")
                std::filesystem::copy_file(entry.path(), folder + entry.path().filename().string());
        }
        // A plain theme for the pack's months to name besides the input itself.
        fuzz::WriteScratchFile(folder + "Plain.wct",
                               "[CALENDAR_BG]\nPath=Plain/bg.jpg\n[CALENDAR_BODY]\n"
                               "GridColor=1 2 3\n");
        return true;
    }();
    fuzz::Keep(made);
    const std::string_view text = fuzz::AsText(data, size);
    fuzz::WriteScratchFile(folder + "Fuzz.wct", text);
    fuzz::WriteScratchFile(folder + "Fuzz.wtp", text);

    std::string sink;
    Theme theme;
    if (!theme.Load(folder + "Fuzz.wct"))
        std::abort();
    ReadFields(theme, sink);
    if (theme.Path() != folder + "Fuzz.wct")
        std::abort();

    ThemeViews views;
    int applied = 0;
    views.Attach(ThemeView::Calendar, [&](const Theme& shown) {
        ReadFields(shown, sink);
        ++applied;
    });
    // The sandbox's settings, read once: nothing here reads or writes them.
    static SettingsStore settings;
    ThemePack pack(theme, views, settings);
    if (!pack.Open(folder + "Fuzz.wtp"))
        std::abort();
    for (int month = 1; month <= 12; ++month)
        pack.OnMonthShown(CalDate(2007, month, 1));
    // Opening the choice as the dialog does, with each filter.
    for (const ThemeFileFilter filter :
         {ThemeFileFilter::ThemesAndPacks, ThemeFileFilter::Packs, ThemeFileFilter::Themes})
        fuzz::Keep(ChoiceIsPack(folder + "Fuzz.wtp", filter));
    fuzz::Keep(sink);
    fuzz::Keep(applied);
    return 0;
}
