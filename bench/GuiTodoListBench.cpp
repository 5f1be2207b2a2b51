// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The todo list filling its rows from the store; run: build/bench/bench_GuiTodoList
#include "core/db/DbTestSupport.h"
#include "db/Database.h"
#include "db/DbTodo.h"
#include "gui/platform/MessageBoxPrompter.h"
#include "gui/todo/TodoListView.h"
#include "gui/todo/TodoModel.h"
#include "todo/TodoStore.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace daybrook {
namespace {

// A database holding 1,000 todo items, opened, with the store read, the model over it and a
// shown list.
class ThousandItems {
public:
    ThousandItems() : m_model(m_store)
    {
        const std::string path = test::NewTestDatabase(m_sandbox);
        if (!m_database.Open(path))
            throw std::runtime_error("cannot open " + path);
        DbTodo table(m_database);
        Database::Transaction transaction(m_database);
        for (int i = 0; i < 1000; ++i) {
            TodoItem item;
            item.order = i;
            item.completion = i % 4 == 0 ? "100%" : std::to_string(i % 100) + "%";
            item.desc = "Todo item number " + std::to_string(i) + " with a longer description";
            item.notes = "Some notes for item " + std::to_string(i);
            if (table.Save(item) != 1)
                throw std::runtime_error("cannot store a todo item");
        }
        if (transaction.Commit() != 1)
            throw std::runtime_error("cannot commit the todo items");
        if (!m_store.Reload())
            throw std::runtime_error("cannot read the todo items");
        m_list.resize(600, 400);
        m_list.show();
        QCoreApplication::processEvents();
    }

    TodoStore& Store() { return m_store; }
    TodoModel& Model() { return m_model; }
    TodoListView& List() { return m_list; }

private:
    test::SandboxFolders m_sandbox;
    Database m_database;
    TodoStore m_store{m_database};
    TodoModel m_model;
    MessageBoxPrompter m_prompter;
    TodoListView m_list{m_model, m_prompter};
};

// The rows read again from the store (as after a change to the list's order), with the
// selection kept and the list painted.
void BM_ReloadListOf1000(benchmark::State& state)
{
    ThousandItems items;
    TodoListView& list = items.List();
    list.SelectRow(500);
    for (auto _ : state) {
        items.Model().Reset();
        QCoreApplication::processEvents();
    }
    if (items.Model().rowCount() != 1000 || list.SelectedRow() != 500)
        state.SkipWithError("the list was not filled");
}
BENCHMARK(BM_ReloadListOf1000)->Unit(benchmark::kMillisecond);

// The store read from the table, which the model and the list follow.
void BM_ReloadStoreAndListOf1000(benchmark::State& state)
{
    ThousandItems items;
    for (auto _ : state) {
        if (!items.Store().Reload())
            state.SkipWithError("cannot read the todo items");
        QCoreApplication::processEvents();
    }
    if (items.Model().rowCount() != 1000)
        state.SkipWithError("the list was not filled");
}
BENCHMARK(BM_ReloadStoreAndListOf1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace daybrook
