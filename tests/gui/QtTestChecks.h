// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

// The check macros of Qt Test, made to fail the running GoogleTest test.
//
// Outside a QTest::qExec run a failing QVERIFY, QCOMPARE or QTRY_* only returns from the
// function it stands in: GoogleTest never hears of it and counts the test as passed. After
// <QTest>, this header defines them again as GoogleTest assertions (fatal, like Qt's: the rest of
// the function is not run), keeping Qt's meaning: the QTRY_ forms process events until the
// condition holds, 5 s unless a timeout is given, and QCOMPARE compares floating-point values
// fuzzily. The message names the expression and, for the comparisons, both values. Like every
// ASSERT_*, they may only stand in a function that returns void.
//
// Every translation unit of the gui tests includes this header first (see CMakeLists.txt), so
// the Qt definitions are never seen by a test.

#include <QDebug>
#include <QTest>
#include <concepts>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <utility>

namespace daybrook::test::qtchecks {

// How a value shows in a failure message: as qDebug shows it where it can (QString, QDate and
// the other Qt types), otherwise as GoogleTest prints it.
template <typename T>
std::string Printed(const T& value)
{
    if constexpr (QTypeTraits::has_ostream_operator_v<QDebug, T>)
        return QDebug::toString(value).toStdString();
    else
        return ::testing::PrintToString(value);
}

// Integers of any width and sign compare by value (std::cmp_*), without a sign-compare surprise.
template <typename T>
concept PlainInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                       !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> &&
                       !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// QCOMPARE's equality: fuzzy for floating point (exactly equal values, zeros and infinities
// included, are equal), by value for integers, operator== otherwise.
struct Equal {
    template <typename L, typename R>
    bool operator()(const L& lhs, const R& rhs) const
    {
        if constexpr (std::floating_point<L> && std::floating_point<R>)
            return lhs == rhs || qFuzzyCompare(lhs, rhs);
        else if constexpr (PlainInteger<L> && PlainInteger<R>)
            return std::cmp_equal(lhs, rhs);
        else
            return lhs == rhs;
    }
};

template <typename Op, typename IntegerOp>
struct Ordered {
    template <typename L, typename R>
    bool operator()(const L& lhs, const R& rhs) const
    {
        if constexpr (PlainInteger<L> && PlainInteger<R>)
            return IntegerOp{}(lhs, rhs);
        else
            return Op{}(lhs, rhs);
    }
};

#define DAYBROOK_QTCHECKS_INTEGER_OP(name, function)                                               \
    struct name {                                                                                  \
        template <typename L, typename R>                                                          \
        bool operator()(L lhs, R rhs) const                                                        \
        {                                                                                          \
            return function(lhs, rhs);                                                             \
        }                                                                                          \
    };
DAYBROOK_QTCHECKS_INTEGER_OP(IntNotEqual, std::cmp_not_equal)
DAYBROOK_QTCHECKS_INTEGER_OP(IntLess, std::cmp_less)
DAYBROOK_QTCHECKS_INTEGER_OP(IntLessEqual, std::cmp_less_equal)
DAYBROOK_QTCHECKS_INTEGER_OP(IntGreater, std::cmp_greater)
DAYBROOK_QTCHECKS_INTEGER_OP(IntGreaterEqual, std::cmp_greater_equal)
#undef DAYBROOK_QTCHECKS_INTEGER_OP

using NotEqual = Ordered<std::not_equal_to<>, IntNotEqual>;
using Less = Ordered<std::less<>, IntLess>;
using LessEqual = Ordered<std::less_equal<>, IntLessEqual>;
using Greater = Ordered<std::greater<>, IntGreater>;
using GreaterEqual = Ordered<std::greater_equal<>, IntGreaterEqual>;

// A condition's result as GoogleTest's, with the check as written.
inline ::testing::AssertionResult Checked(bool holds, const char* check, int timeoutMs = -1)
{
    if (holds)
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << check << " failed";
    if (timeoutMs >= 0)
        failure << " after waiting " << timeoutMs << " ms";
    return failure;
}

// The predicate formatter of the comparisons: the macro as written and both values on failure.
template <typename Op>
struct Compare {
    const char* macro;
    const char* op = nullptr; // nullptr: QCOMPARE's (actual, expected) wording
    int timeoutMs = -1;       // the QTRY_ forms: how long it was waited for

    template <typename L, typename R>
    ::testing::AssertionResult operator()(const L& lhs, const R& rhs, const char* lhsText,
                                          const char* rhsText) const
    {
        if (Op{}(lhs, rhs))
            return ::testing::AssertionSuccess();
        ::testing::AssertionResult failure = ::testing::AssertionFailure();
        failure << macro << "(" << lhsText << ", " << rhsText << ") failed";
        if (timeoutMs >= 0)
            failure << " after waiting " << timeoutMs << " ms";
        if (op) {
            failure << ": " << lhsText << " " << op << " " << rhsText << " is false"
                    << "\n  Left  (" << lhsText << "): " << Printed(lhs) << "\n  Right (" << rhsText
                    << "): " << Printed(rhs);
        } else {
            failure << "\n  Actual   (" << lhsText << "): " << Printed(lhs) << "\n  Expected ("
                    << rhsText << "): " << Printed(rhs);
        }
        return failure;
    }
};

} // namespace daybrook::test::qtchecks

#undef QVERIFY
#undef QVERIFY2
#undef QFAIL
#undef QSKIP
#undef QCOMPARE
#undef QCOMPARE_EQ
#undef QCOMPARE_NE
#undef QCOMPARE_LT
#undef QCOMPARE_LE
#undef QCOMPARE_GT
#undef QCOMPARE_GE
#undef QTRY_VERIFY
#undef QTRY_VERIFY_WITH_TIMEOUT
#undef QTRY_VERIFY2
#undef QTRY_VERIFY2_WITH_TIMEOUT
#undef QTRY_COMPARE
#undef QTRY_COMPARE_WITH_TIMEOUT
#undef QTRY_COMPARE_EQ
#undef QTRY_COMPARE_EQ_WITH_TIMEOUT
#undef QTRY_COMPARE_NE
#undef QTRY_COMPARE_NE_WITH_TIMEOUT
#undef QTRY_COMPARE_LT
#undef QTRY_COMPARE_LT_WITH_TIMEOUT
#undef QTRY_COMPARE_LE
#undef QTRY_COMPARE_LE_WITH_TIMEOUT
#undef QTRY_COMPARE_GT
#undef QTRY_COMPARE_GT_WITH_TIMEOUT
#undef QTRY_COMPARE_GE
#undef QTRY_COMPARE_GE_WITH_TIMEOUT
#undef QVERIFY_THROWS_EXCEPTION
#undef QVERIFY_THROWS_NO_EXCEPTION
#undef QVERIFY_EXCEPTION_THROWN
#undef QEXPECT_FAIL
#undef QFETCH
#undef QFETCH_GLOBAL
#undef QTEST

// A fatal GoogleTest failure, with the message of the AssertionResult, unless it holds. The
// texts of the checks are taken where the macro is written, before any macro in them expands.
#define DAYBROOK_QTCHECK(result) GTEST_ASSERT_(result, GTEST_FATAL_FAILURE_)

#define QVERIFY(statement)                                                                         \
    DAYBROOK_QTCHECK(::daybrook::test::qtchecks::Checked(static_cast<bool>(statement),             \
                                                         "QVERIFY(" #statement ")"))
#define QVERIFY2(statement, description)                                                           \
    DAYBROOK_QTCHECK(::daybrook::test::qtchecks::Checked(static_cast<bool>(statement),             \
                                                         "QVERIFY2(" #statement ")"))              \
        << ::daybrook::test::qtchecks::Printed(description)
#define QFAIL(message) FAIL() << (message)
#define QSKIP(message, ...) GTEST_SKIP() << (message)

#define DAYBROOK_QCOMPARE(lhs, rhs, lhsText, rhsText, Op, opText, macro, timeout)                  \
    DAYBROOK_QTCHECK((::daybrook::test::qtchecks::Compare<::daybrook::test::qtchecks::Op>{         \
        macro, opText, timeout})(lhs, rhs, lhsText, rhsText))
#define QCOMPARE(actual, expected)                                                                 \
    DAYBROOK_QCOMPARE(actual, expected, #actual, #expected, Equal, nullptr, "QCOMPARE", -1)
#define QCOMPARE_EQ(lhs, rhs)                                                                      \
    DAYBROOK_QCOMPARE(lhs, rhs, #lhs, #rhs, Equal, "==", "QCOMPARE_EQ", -1)
#define QCOMPARE_NE(lhs, rhs)                                                                      \
    DAYBROOK_QCOMPARE(lhs, rhs, #lhs, #rhs, NotEqual, "!=", "QCOMPARE_NE", -1)
#define QCOMPARE_LT(lhs, rhs) DAYBROOK_QCOMPARE(lhs, rhs, #lhs, #rhs, Less, "<", "QCOMPARE_LT", -1)
#define QCOMPARE_LE(lhs, rhs)                                                                      \
    DAYBROOK_QCOMPARE(lhs, rhs, #lhs, #rhs, LessEqual, "<=", "QCOMPARE_LE", -1)
#define QCOMPARE_GT(lhs, rhs)                                                                      \
    DAYBROOK_QCOMPARE(lhs, rhs, #lhs, #rhs, Greater, ">", "QCOMPARE_GT", -1)
#define QCOMPARE_GE(lhs, rhs)                                                                      \
    DAYBROOK_QCOMPARE(lhs, rhs, #lhs, #rhs, GreaterEqual, ">=", "QCOMPARE_GE", -1)

// Events are processed until the condition holds or the time is up (QTest::qWaitFor); the
// comparisons are then checked once more, to report the values as they are at the end.
#define DAYBROOK_QTRY_VERIFY(expr, text, timeout)                                                  \
    DAYBROOK_QTCHECK(::daybrook::test::qtchecks::Checked(                                          \
        QTest::qWaitFor([&]() -> bool { return static_cast<bool>(expr); }, (timeout)), text,       \
        (timeout)))
#define QTRY_VERIFY_WITH_TIMEOUT(expr, timeout)                                                    \
    DAYBROOK_QTRY_VERIFY(expr, "QTRY_VERIFY(" #expr ")", timeout)
#define QTRY_VERIFY(expr) DAYBROOK_QTRY_VERIFY(expr, "QTRY_VERIFY(" #expr ")", 5000)
#define QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, timeout)                                \
    DAYBROOK_QTRY_VERIFY(expr, "QTRY_VERIFY2(" #expr ")", timeout)                                 \
        << ::daybrook::test::qtchecks::Printed(messageExpression)
#define QTRY_VERIFY2(expr, messageExpression)                                                      \
    QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, 5000)

#define DAYBROOK_QTRY_COMPARE(lhs, rhs, lhsText, rhsText, Op, opText, macro, timeout)              \
    do {                                                                                           \
        static_cast<void>(QTest::qWaitFor(                                                         \
            [&]() -> bool { return ::daybrook::test::qtchecks::Op{}((lhs), (rhs)); }, (timeout))); \
        DAYBROOK_QCOMPARE(lhs, rhs, lhsText, rhsText, Op, opText, macro, (timeout));               \
    } while (false)
#define QTRY_COMPARE_WITH_TIMEOUT(actual, expected, timeout)                                       \
    DAYBROOK_QTRY_COMPARE(actual, expected, #actual, #expected, Equal, nullptr, "QTRY_COMPARE",    \
                          timeout)
#define QTRY_COMPARE(actual, expected)                                                             \
    DAYBROOK_QTRY_COMPARE(actual, expected, #actual, #expected, Equal, nullptr, "QTRY_COMPARE",    \
                          5000)
#define QTRY_COMPARE_EQ_WITH_TIMEOUT(lhs, rhs, timeout)                                            \
    DAYBROOK_QTRY_COMPARE(lhs, rhs, #lhs, #rhs, Equal, "==", "QTRY_COMPARE_EQ", timeout)
#define QTRY_COMPARE_NE_WITH_TIMEOUT(lhs, rhs, timeout)                                            \
    DAYBROOK_QTRY_COMPARE(lhs, rhs, #lhs, #rhs, NotEqual, "!=", "QTRY_COMPARE_NE", timeout)
#define QTRY_COMPARE_LT_WITH_TIMEOUT(lhs, rhs, timeout)                                            \
    DAYBROOK_QTRY_COMPARE(lhs, rhs, #lhs, #rhs, Less, "<", "QTRY_COMPARE_LT", timeout)
#define QTRY_COMPARE_LE_WITH_TIMEOUT(lhs, rhs, timeout)                                            \
    DAYBROOK_QTRY_COMPARE(lhs, rhs, #lhs, #rhs, LessEqual, "<=", "QTRY_COMPARE_LE", timeout)
#define QTRY_COMPARE_GT_WITH_TIMEOUT(lhs, rhs, timeout)                                            \
    DAYBROOK_QTRY_COMPARE(lhs, rhs, #lhs, #rhs, Greater, ">", "QTRY_COMPARE_GT", timeout)
#define QTRY_COMPARE_GE_WITH_TIMEOUT(lhs, rhs, timeout)                                            \
    DAYBROOK_QTRY_COMPARE(lhs, rhs, #lhs, #rhs, GreaterEqual, ">=", "QTRY_COMPARE_GE", timeout)
#define QTRY_COMPARE_EQ(lhs, rhs)                                                                  \
    DAYBROOK_QTRY_COMPARE(lhs, rhs, #lhs, #rhs, Equal, "==", "QTRY_COMPARE_EQ", 5000)
#define QTRY_COMPARE_NE(lhs, rhs)                                                                  \
    DAYBROOK_QTRY_COMPARE(lhs, rhs, #lhs, #rhs, NotEqual, "!=", "QTRY_COMPARE_NE", 5000)
#define QTRY_COMPARE_LT(lhs, rhs)                                                                  \
    DAYBROOK_QTRY_COMPARE(lhs, rhs, #lhs, #rhs, Less, "<", "QTRY_COMPARE_LT", 5000)
#define QTRY_COMPARE_LE(lhs, rhs)                                                                  \
    DAYBROOK_QTRY_COMPARE(lhs, rhs, #lhs, #rhs, LessEqual, "<=", "QTRY_COMPARE_LE", 5000)
#define QTRY_COMPARE_GT(lhs, rhs)                                                                  \
    DAYBROOK_QTRY_COMPARE(lhs, rhs, #lhs, #rhs, Greater, ">", "QTRY_COMPARE_GT", 5000)
#define QTRY_COMPARE_GE(lhs, rhs)                                                                  \
    DAYBROOK_QTRY_COMPARE(lhs, rhs, #lhs, #rhs, GreaterEqual, ">=", "QTRY_COMPARE_GE", 5000)

#define QVERIFY_THROWS_EXCEPTION(exceptionType, ...) ASSERT_THROW((__VA_ARGS__), exceptionType)
#define QVERIFY_EXCEPTION_THROWN(expression, exceptionType)                                        \
    ASSERT_THROW((expression), exceptionType)
#define QVERIFY_THROWS_NO_EXCEPTION(...) ASSERT_NO_THROW((__VA_ARGS__))

// These only have a meaning inside a QTest run; GoogleTest has its own ways (test parameters).
#define QEXPECT_FAIL(dataIndex, comment, mode)                                                     \
    static_assert(false, "QEXPECT_FAIL has no meaning in a GoogleTest test")
#define QFETCH(Type, name) static_assert(false, "QFETCH has no meaning in a GoogleTest test")
#define QFETCH_GLOBAL(Type, name)                                                                  \
    static_assert(false, "QFETCH_GLOBAL has no meaning in a GoogleTest test")
#define QTEST(actual, testElement) static_assert(false, "QTEST has no meaning in a GoogleTest test")
