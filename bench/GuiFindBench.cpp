// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The find list's update at a keystroke, painted, over the ten-year data folder; run:
// build/bench/bench_GuiFind
#include "PerfDataFolder.h"
#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "db/Database.h"
#include "db/DbNotes.h"
#include "find/Finder.h"
#include "gui/find/FindDialog.h"
#include "gui/find/FindResultsModel.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListView>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace daybrook {
namespace {

class TenYearsDialog {
public:
    TenYearsDialog()
    {
        PerfDataFolder::Make(DAYBROOK_PROGRAM_DIR, m_sandbox.DataFolderPath(),
                             DAYBROOK_SOURCE_DIR "/tests/data/weather",
                             PerfDataFolder::CountsAt(1));
        SettingsStore settings;
        if (!m_database.Open(DatabaseFullPath(settings)))
            throw std::runtime_error("cannot open the ten-year database");
        if (DbNotes(m_database).WriteDay(CalDate(2021, 8, 17), "The plumber came at 9") != 1)
            throw std::runtime_error("cannot write the note");
        m_dialog.Open();
        QCoreApplication::processEvents();
    }

    FindDialog& Dialog() { return m_dialog; }

private:
    test::SandboxFolders m_sandbox;
    Database m_database;
    Finder m_finder{m_database};
    FindDialog m_dialog{m_finder};
};

// The last key of a word typed (and taken back, so that each round types it again): the search,
// the model reset and the list painted. The argument picks the word.
const char* const kWords[] = {"plumber", "bread", "meeting"};

void BM_KeystrokeWithPaint(benchmark::State& state)
{
    TenYearsDialog dialog;
    QLineEdit* field = dialog.Dialog().Field();
    QListView* list = dialog.Dialog().Results();
    const QString word = QString::fromUtf8(kWords[state.range(0)]);
    for (auto _ : state) {
        state.PauseTiming();
        field->setText(word.left(word.size() - 1));
        list->repaint();
        state.ResumeTiming();
        field->setText(word);
        list->viewport()->repaint();
    }
    state.SetLabel(word.toStdString() + " (" + std::to_string(dialog.Dialog().Model().rowCount()) +
                   " rows)");
}
BENCHMARK(BM_KeystrokeWithPaint)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace daybrook
