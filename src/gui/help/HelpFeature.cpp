// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/help/HelpFeature.h"

#include "base/SettingsStore.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/FeatureHost.h"
#include "gui/frame/NamedAction.h"
#include "gui/platform/Prompt.h"
#include "gui/platform/ShellOpener.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>
#include <QWidget>
#include <string_view>

namespace daybrook {

namespace {

// The shipped help guide in the user's language ("index.fr.html") when there is one, else the
// English one.
QString HelpGuidePath()
{
    const QString folder = QString::fromStdString(ProgramFolder()) + QStringLiteral("/help/");
    // QLocale().name() gives a name such as "fr_CA"; the part before the underscore, "fr", picks
    // the guide, so every French locale shares index.fr.html. A name without an underscore, such
    // as "C", is used whole and usually finds no file.
    const QString language = QLocale().name().section(u'_', 0, 0);
    const QString own = folder + QStringLiteral("index.%1.html").arg(language);
    // Only the localized guide's existence is checked; the English path is returned whether or not
    // that file exists.
    return QFileInfo::exists(own) ? own : folder + QStringLiteral("index.html");
}

} // namespace

HelpFeature::HelpFeature(AppContext& context) : m_context(context) {}

void HelpFeature::CreateActions(QWidget& owner)
{
    // make builds a named action, connects its trigger to the given callable with owner as the
    // context object, so the connection ends when owner is destroyed, and adds the action to
    // owner's actions.
    const auto make = [&owner](const char* name, const QString& text, const QString& prompt,
                               auto slot) {
        QAction* action = NamedAction(&owner, name, text, prompt);
        QObject::connect(action, &QAction::triggered, &owner, slot);
        owner.addAction(action);
    };
    make("help", tr("&Help..."), tr("Open the Help File"),
         [this] { m_context.services.shell.Open(HelpGuidePath()); });
    struct WebPage {
        const char* name;
        QString text;
        QString prompt;
        const char* path;    // on the user's web site
        const char* section; // of the shipped help guide
    };
    // Each page has two targets: its path, used when a web site is set, and a section of the
    // shipped guide, used otherwise. OpenWebPage picks between them.
    const WebPage pages[] = {
        {"webHome", tr("Daybrook Home"), tr("Visit Daybrook online"), "/", "about"},
        {"webForum", tr("Support Forum"), tr("Online Support Forum"), "/forum/", "get-help"},
        {"webFaq", tr("FAQ"), tr("Online FAQ"), "/faq/", "faq"},
        {"webContact", tr("Contact"), tr("Online contact page"), "/contact/", "report"},
        {"webUpdates", tr("Check for updates"), tr("Check for new updates"), "/download/",
         "updates"},
        {"webThemes", tr("Get more themes"), tr("Download additional themes"), "/themes/",
         "themes-make"},
    };
    for (const WebPage& page : pages) {
        // The themes entry is recognised only by its name, so the themes folder opens only for
        // "webThemes".
        const bool themes = std::string_view(page.name) == "webThemes";
        make(page.name, page.text, page.prompt,
             [this, path = page.path, section = page.section, themes] {
                 OpenWebPage(path, section, themes);
             });
    }
    make("about", tr("&About Daybrook..."), {}, [this] {
        // With no host attached, the About dialog gets no parent.
        AboutDialog dialog(m_frame ? m_frame->Window() : nullptr);
        m_context.services.prompter.RunDialog(dialog);
    });
}

void HelpFeature::OpenWebPage(const char* path, const char* section, bool themes)
{
    ShellOpener& shell = m_context.services.shell;
    // The setting is trimmed first, so a site made only of white space counts as unset and the
    // guide answers instead.
    std::string site(TrimWhiteSpace(m_context.settings.Get(setting::kWebSite)));
    if (!site.empty()) {
        // Every trailing slash goes because each path begins with '/'. A site ending in "//"
        // followed by "/faq/" leaves exactly one slash between them.
        while (!site.empty() && site.back() == '/')
            site.pop_back();
        shell.Open(QString::fromStdString(site + path));
        return;
    }
    // Without a site of the user's the shipped guide answers: it has a section for each page.
    QUrl guide = QUrl::fromLocalFile(HelpGuidePath());
    // The fragment names the section's anchor. For example, section "faq" gives the guide's file
    // URL followed by "#faq".
    guide.setFragment(QString::fromLatin1(section));
    shell.Open(guide.toString());
    if (themes) {
        // Where the guide says to put the themes one makes or gets.
        const QString folder = QString::fromStdString(UserThemesFolder());
        // mkpath creates the folder and any missing parents so that the shell has a folder to
        // open; an existing folder is left as it is.
        QDir().mkpath(folder);
        shell.Open(folder);
    }
}

} // namespace daybrook
