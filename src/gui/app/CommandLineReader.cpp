// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/app/CommandLineReader.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace daybrook {

namespace {

// Compares the name exactly with every option's names, so callers pass it lower-cased; nullptr
// when no option has it.
const CommandLineOption* FindOption(const QString& name)
{
    const std::string wanted = name.toStdString();
    for (const CommandLineOption& option : CommandLineOptions()) {
        for (const std::string& candidate : option.names) {
            if (candidate == wanted)
                return &option;
        }
    }
    return nullptr;
}

void AddOptions(QCommandLineParser& parser)
{
    // "-min" is the option min, not -m -i -n.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Daybrook: a month calendar with daily notes, reminders, a todo list and the weather."));
    // The bare settings name is an optional positional argument, so the parser accepts it and help
    // shows it.
    parser.addPositionalArgument(QStringLiteral("NAME"),
                                 QStringLiteral("The settings file, as with -i NAME."),
                                 QStringLiteral("[NAME]"));
    for (const CommandLineOption& option : CommandLineOptions()) {
        QStringList names;
        for (const std::string& name : option.names)
            names << QString::fromStdString(name);
        QCommandLineOption qtOption(names, QString::fromStdString(option.description),
                                    QString::fromStdString(option.valueName));
        // Options without a field to fill are still accepted but left out of the help.
        if (std::holds_alternative<std::monostate>(option.field))
            qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }
}

// The words as Qt's parser takes them: every option as "--name" in lower case, its value
// untouched. "/name" is an option only when it names one; otherwise it is a path.
QStringList Normalized(const QStringList& arguments, bool& bareNameFirst)
{
    // Qt's parser skips the first word as the program's name, so one is put in front.
    QStringList words{QStringLiteral("daybrook")};
    bool valueNext = false;
    bool optionsEnded = false;
    bareNameFirst = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After "--", and for the word after an option that takes a value, the word goes through
        // unchanged, even when it starts with '-' or '/'.
        if (valueNext || optionsEnded) {
            valueNext = false;
            words << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            words << argument;
            continue;
        }
        const bool dash = argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
        const bool slash = argument.size() > 1 && argument.startsWith(QLatin1Char('/'));
        // body drops "--" or the single leading '-' or '/'; a value given with '=' stays in it:
        // "/I=work" gives name i and the word "--i=work".
        const QString body = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = body.indexOf(QLatin1Char('='));
        const QString name = (equals < 0 ? body : body.left(equals)).toLower();
        const CommandLineOption* option = dash || slash ? FindOption(name) : nullptr;
        // A slash word that names no option, such as "/home/me/notes.ini", is a path; an unknown
        // dash word still becomes "--name" so the parser refuses it.
        if (!dash && !option) {
            // Only the very first argument can be the bare settings name; a bare word later leaves
            // the flag as it was.
            bareNameFirst = bareNameFirst || i == 0;
            words << argument;
            continue;
        }
        words << QStringLiteral("--") + name + (equals < 0 ? QString() : body.mid(equals));
        // A value-taking option without '=' claims the next word: "-i work" gives "--i" then
        // "work".
        valueNext = option && !option->valueName.empty() && equals < 0;
    }
    return words;
}

} // namespace

CommandLineReader::CommandLineReader(const QStringList& arguments)
{
    QCommandLineParser parser;
    AddOptions(parser);
    bool bareNameFirst = false;
    // On a refusal m_line stays as default-constructed and the message carries Qt's reason.
    if (!parser.parse(Normalized(arguments, bareNameFirst))) {
        m_outcome = kRefused;
        m_message = QStringLiteral("daybrook: %1\nTry 'daybrook --help' for more information.\n")
                        .arg(parser.errorText());
        return;
    }
    // Each name the parser returns passed parse, so FindOption finds it; given records each
    // option's first name in the parser's order.
    for (const QString& name : parser.optionNames())
        m_line.given.push_back(FindOption(name)->names.front());
    for (const CommandLineOption& option : CommandLineOptions()) {
        const QString name = QString::fromStdString(option.names.front());
        if (!parser.isSet(name))
            continue;
        // Each set option fills its field: a bool member becomes true, a string member takes the
        // option's value; options without a field appear only in given.
        if (const auto* flag = std::get_if<bool CommandLine::*>(&option.field))
            m_line.*(*flag) = true;
        else if (const auto* text = std::get_if<std::string CommandLine::*>(&option.field))
            m_line.*(*text) = parser.value(name).toStdString();
    }
    // A bare name counts only before any option; one behind an option belongs to nothing.
    if (m_line.settingsFile.empty() && bareNameFirst)
        m_line.settingsFile = parser.positionalArguments().constFirst().toStdString();
    // --help wins over --version when both are given; either sets the outcome to kAnswered and
    // leaves the rest of m_line as read.
    if (m_line.help) {
        m_outcome = kAnswered;
        m_message = HelpText();
    } else if (m_line.version) {
        m_outcome = kAnswered;
        m_message = QStringLiteral("Daybrook %1\n").arg(QCoreApplication::applicationVersion());
    }
}

QString CommandLineReader::HelpText()
{
    QCommandLineParser parser;
    AddOptions(parser);
    QString text = parser.helpText();
    // Qt names the program by its path, or not at all before the application object exists.
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    // Everything before the first line feed, Qt's own usage line, is replaced by a fixed one
    // naming the program daybrook.
    text.replace(0, lineEnd, QStringLiteral("Usage: daybrook [options] [NAME]"));
    return text + QLatin1Char('\n') + QString::fromUtf8(CommandLineEpilogue());
}

} // namespace daybrook
