// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/QtTestChecks.h"

#include <QDate>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct CheckCase {
    const char* name;
    std::function<void(bool& reachedEnd)> check; // sets reachedEnd after its check
    bool fails;
    std::vector<std::string> message; // parts the failure message names
};

// What a check reports to GoogleTest, run in a void function of its own as a test body is.
void Report(const std::function<void(bool&)>& check, bool& reachedEnd,
            testing::TestPartResultArray& results)
{
    testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    check(reachedEnd);
}

// A flag that turns true once the event loop has run for ms.
std::shared_ptr<bool> TrueAfter(int ms)
{
    auto flag = std::make_shared<bool>(false);
    QTimer::singleShot(ms, [flag] { *flag = true; });
    return flag;
}

// A failing Qt Test check fails the GoogleTest test at once (the rest of the function is not
// run) and says what failed; a passing one reports nothing and lets the function go on.
TEST(QtTestChecksTest, FailingChecksFailTheTestAndPassingOnesDoNot)
{
    const QString word = QStringLiteral("dentist");
    const std::size_t two = 2;
    const std::vector<CheckCase> cases = {
        {"QVERIFY false",
         [&](bool& end) {
             QVERIFY(word.isEmpty());
             end = true;
         },
         true,
         {"QVERIFY(word.isEmpty())"}},
        {"QVERIFY true",
         [&](bool& end) {
             QVERIFY(!word.isEmpty());
             end = true;
         },
         false,
         {}},
        {"QVERIFY2 false",
         [&](bool& end) {
             QVERIFY2(word.isEmpty(), "no word");
             end = true;
         },
         true,
         {"word.isEmpty()", "no word"}},
        {"QCOMPARE QString",
         [&](bool& end) {
             QCOMPARE(word, QStringLiteral("doctor"));
             end = true;
         },
         true,
         {"QCOMPARE(word, QStringLiteral(\"doctor\"))", "\"dentist\"", "\"doctor\""}},
        {"QCOMPARE equal",
         [&](bool& end) {
             QCOMPARE(word, QStringLiteral("dentist"));
             end = true;
         },
         false,
         {}},
        {"QCOMPARE size_t with int",
         [&](bool& end) {
             QCOMPARE(two, 3);
             end = true;
         },
         true,
         {"two", "2", "3"}},
        {"QCOMPARE int -1 with size_t",
         [&](bool& end) {
             QCOMPARE(-1, two);
             end = true;
         },
         true,
         {"-1"}},
        {"QCOMPARE QDate",
         [&](bool& end) {
             QCOMPARE(QDate(2026, 12, 13), QDate(2026, 12, 14));
             end = true;
         },
         true,
         {"2026-12-13", "2026-12-14"}},
        {"QCOMPARE fuzzy double",
         [&](bool& end) {
             QCOMPARE(0.1 + 0.2, 0.3);
             end = true;
         },
         false,
         {}},
        {"QCOMPARE_LT",
         [&](bool& end) {
             QCOMPARE_LT(two, 1);
             end = true;
         },
         true,
         {"QCOMPARE_LT(two, 1)", "<"}},
        {"QFAIL",
         [&](bool& end) {
             QFAIL("given up");
             end = true;
         },
         true,
         {"given up"}},
        {"QTRY_VERIFY never true",
         [&](bool& end) {
             QTRY_VERIFY_WITH_TIMEOUT(word.isEmpty(), 100);
             end = true;
         },
         true,
         {"QTRY_VERIFY(word.isEmpty())", "100 ms"}},
        {"QTRY_VERIFY true later",
         [&](bool& end) {
             const auto flag = TrueAfter(50);
             QTRY_VERIFY_WITH_TIMEOUT(*flag, 2000);
             end = true;
         },
         false,
         {}},
        {"QTRY_VERIFY waits 5 s unless told",
         [&](bool& end) {
             const auto flag = TrueAfter(1000);
             QTRY_VERIFY(*flag);
             end = true;
         },
         false,
         {}},
        {"QTRY_COMPARE never equal",
         [&](bool& end) {
             QTRY_COMPARE_WITH_TIMEOUT(word.size(), 3, 100);
             end = true;
         },
         true,
         {"QTRY_COMPARE(word.size(), 3)", "100 ms", "7", "3"}},
        {"QTRY_COMPARE equal later",
         [&](bool& end) {
             const auto flag = TrueAfter(50);
             QTRY_COMPARE(*flag, true);
             end = true;
         },
         false,
         {}},
    };

    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool reachedEnd = false;
        testing::TestPartResultArray results;
        Report(c.check, reachedEnd, results);
        if (!c.fails) {
            EXPECT_EQ(results.size(), 0);
            EXPECT_TRUE(reachedEnd);
            continue;
        }
        ASSERT_EQ(results.size(), 1);
        const testing::TestPartResult& result = results.GetTestPartResult(0);
        EXPECT_TRUE(result.fatally_failed());
        EXPECT_FALSE(reachedEnd);
        for (const std::string& part : c.message)
            EXPECT_NE(std::string(result.message()).find(part), std::string::npos)
                << "'" << part << "' missing from: " << result.message();
    }
}

// The QTRY_ forms keep the event loop running while they wait and give up once the time is up.
TEST(QtTestChecksTest, WaitingChecksProcessEventsUntilTheTimeout)
{
    QElapsedTimer clock;
    clock.start();
    bool reachedEnd = false;
    testing::TestPartResultArray results;
    Report(
        [](bool& end) {
            QTRY_VERIFY_WITH_TIMEOUT(false, 300);
            end = true;
        },
        reachedEnd, results);
    EXPECT_EQ(results.size(), 1);
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_LT(clock.elapsed(), 3000);
}

// A skip inside a check is a GoogleTest skip, not a pass.
TEST(QtTestChecksTest, QSkipSkipsTheTest)
{
    bool reachedEnd = false;
    testing::TestPartResultArray results;
    Report(
        [](bool& end) {
            QSKIP("no tray here");
            end = true;
        },
        reachedEnd, results);
    ASSERT_EQ(results.size(), 1);
    EXPECT_TRUE(results.GetTestPartResult(0).skipped());
    EXPECT_FALSE(reachedEnd);
}

} // namespace
