// The todo list filling its rows from the store; run: build/bench/bench_GuiTodoList
#include "core/db/DbTestSupport.h"
#include "db/DbTodo.h"
#include "gui/todo/TodoListCtrl.h"
#include "todo/TodoStore.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace daybrook {
namespace {

// A database holding 1,000 todo items, made current and opened.
void OpenThousandItems(const test::SandboxFolders& sandbox)
{
    const std::string path = test::NewTestDatabase(sandbox);
    DbTodo table;
    if (DbBase::Open(path) != 1)
        throw std::runtime_error("cannot open " + path);
    DbBase::Transaction transaction;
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
}

void BM_ReloadListOf1000(benchmark::State& state)
{
    test::SandboxFolders sandbox;
    OpenThousandItems(sandbox);
    TodoListCtrl list;
    list.resize(600, 400);
    list.show();
    list.Reload(-2);
    list.setCurrentItem(list.topLevelItem(500));
    for (auto _ : state) {
        list.Reload(-1);
        QCoreApplication::processEvents();
    }
    if (list.topLevelItemCount() != 1000 || list.RowOf(list.SelectedId()) != 500)
        state.SkipWithError("the list was not filled");
    TodoStore::Destroy();
    SettingsStore::Destroy();
    DbBase::Close();
}
BENCHMARK(BM_ReloadListOf1000)->Unit(benchmark::kMillisecond);

void BM_ReloadStoreAndListOf1000(benchmark::State& state)
{
    test::SandboxFolders sandbox;
    OpenThousandItems(sandbox);
    TodoListCtrl list;
    list.resize(600, 400);
    list.show();
    for (auto _ : state) {
        TodoStore::Instance().Reload();
        list.Reload(-1);
        QCoreApplication::processEvents();
    }
    TodoStore::Destroy();
    SettingsStore::Destroy();
    DbBase::Close();
}
BENCHMARK(BM_ReloadStoreAndListOf1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace daybrook
