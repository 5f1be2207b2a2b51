// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/options/PageOptionsHotKeys.h"

#include "base/SettingsStore.h"
#include "gui/options/DesktopLink.h"
#include "gui/options/HotKeyEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace daybrook {

namespace {

// The label and tip are source strings marked with QT_TRANSLATE_NOOP. tr() translates them later
// in the page's context, and the labels keep their "&" mnemonics.
struct Row {
    const char* label;
    const char* tip;
};

// In the order of HotKeyText::Actions().
constexpr Row kRows[HotKeyText::kActionCount] = {
    {QT_TRANSLATE_NOOP("daybrook::PageOptionsHotKeys", "Open &Interface"),
     QT_TRANSLATE_NOOP("daybrook::PageOptionsHotKeys",
                       "Global Hotkey to Open/Minimize the main application window")},
    {QT_TRANSLATE_NOOP("daybrook::PageOptionsHotKeys", "Add &Reminder"),
     QT_TRANSLATE_NOOP("daybrook::PageOptionsHotKeys", "Global Hotkey to add a quick reminder")},
    {QT_TRANSLATE_NOOP("daybrook::PageOptionsHotKeys", "Lock &Desklet"),
     QT_TRANSLATE_NOOP("daybrook::PageOptionsHotKeys",
                       "Global Hotkey to lock/unlock the desklet window")},
    {QT_TRANSLATE_NOOP("daybrook::PageOptionsHotKeys", "Update &Weather"),
     QT_TRANSLATE_NOOP("daybrook::PageOptionsHotKeys", "Global Hotkey to update weather data")},
};

// This is the index of "Lock &Desklet" in kRows, so it has to follow that table's order.
constexpr int kLockDeskletRow = 2;

// Each action's key in the settings, in the same order.
static_assert(setting::kHotKeys.size() == HotKeyText::kActionCount);

} // namespace

// The page takes a copy of the context, so it can reach the settings and the optional desktop
// link.
PageOptionsHotKeys::PageOptionsHotKeys(const OptionsContext& context, QWidget* parent)
    : OptionsPage(tr("Hot Keys"), parent), m_context(context)
{
    auto* explanation = new QLabel(
        tr("System-wide HotKeys can be used when the application is running, even if minimized"));
    explanation->setWordWrap(true);

    const DesktopLink* link = m_context.desktop;
    // The keys are still stored, for a session that allows them.
    auto* unavailable = new QLabel(
        tr("This desktop does not allow global hot keys. They work in an X11 session, on "
           "Wayland desktops that offer global shortcuts to programs (KDE Plasma), and through "
           "XWayland (QT_QPA_PLATFORM=xcb); the keys set here are kept for then."));
    unavailable->setObjectName(QStringLiteral("hotKeysUnavailable"));
    unavailable->setWordWrap(true);
    // The note shows only when a link exists and reports that no global keys are available.
    // Without a link, neither note shows.
    unavailable->setVisible(link && !link->GlobalHotKeysAvailable());
    // On a Wayland desktop that holds the keys itself, the user sets them there.
    auto* byDesktop = new QLabel(
        tr("Set by the desktop's shortcut settings: the keys chosen here are suggested to the "
           "desktop, which may ask you to confirm them or let you choose others."));
    byDesktop->setObjectName(QStringLiteral("hotKeysByDesktop"));
    byDesktop->setWordWrap(true);
    byDesktop->setVisible(link && link->HotKeysSetByDesktop());
    // Without a link, layered windows are assumed to be available, so the lock row stays enabled.
    const bool layered = !link || link->LayeredWindowsAvailable();

    auto* grid = new QGridLayout;
    for (int i = 0; i < HotKeyText::kActionCount; ++i) {
        const HotKeyAction& action = HotKeyText::Actions()[static_cast<std::size_t>(i)];
        auto* edit = new HotKeyEdit;
        // The edit is named after the action's settings key. Its buttons use the same key with a
        // "reset" or "clear" prefix.
        edit->setObjectName(QString::fromLatin1(action.settingsKey));
        edit->setToolTip(tr(kRows[i].tip));
        auto* label = new QLabel(tr(kRows[i].label));
        label->setBuddy(edit);
        label->setToolTip(edit->toolTip());
        auto* reset = new QPushButton(tr("Reset"));
        reset->setObjectName(QStringLiteral("reset") + action.settingsKey);
        reset->setToolTip(tr("Reset this hotkey to the last saved value"));
        auto* clear = new QPushButton(tr("Clear"));
        clear->setObjectName(QStringLiteral("clear") + action.settingsKey);
        clear->setToolTip(
            tr("Clears the hotkey so that no global hotkey is available for this action"));
        // Reset reads the stored text again, so it throws away any edit that has not been applied.
        connect(reset, &QPushButton::clicked, this, [this, i] { Reset(i); });
        // Clear only empties the edit; the change is stored only on Apply.
        connect(clear, &QPushButton::clicked, edit, [edit] { edit->SetValue({}); });

        grid->addWidget(label, i, 0);
        grid->addWidget(edit, i, 1);
        grid->addWidget(reset, i, 2);
        grid->addWidget(clear, i, 3);
        // The edit is filed before Reset(i), because Reset reaches it through Edit(i).
        m_edits[static_cast<std::size_t>(i)] = edit;
        Reset(i);
        // The disabled lock row still loads its stored value, and Apply still writes it back.
        if (i == kLockDeskletRow && !layered) {
            // No desklet can be shown, so there is nothing to lock.
            for (QWidget* widget : {static_cast<QWidget*>(edit), static_cast<QWidget*>(reset),
                                    static_cast<QWidget*>(clear)})
                widget->setEnabled(false);
        }
    }
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(unavailable);
    layout->addWidget(byDesktop);
    layout->addSpacing(8);
    layout->addLayout(grid);
    layout->addStretch(1);
}

// The "&" mnemonics are removed for display, with "&&" parked as \x01 so a literal ampersand
// survives. "Open &Interface" becomes "Open Interface", and "A && B" becomes "A & B". action must
// lie within 0 to kActionCount - 1.
QString PageOptionsHotKeys::ActionName(int action)
{
    QString name = tr(kRows[static_cast<std::size_t>(action)].label);
    name.replace(QLatin1String("&&"), QLatin1String("\x01"));
    name.remove(QLatin1Char('&'));
    name.replace(QLatin1String("\x01"), QLatin1String("&"));
    return name;
}

void PageOptionsHotKeys::Reset(int action)
{
    // Text that is empty or cannot be parsed gives nullopt, and the edit then shows an empty key.
    const std::optional<HotKey> stored = HotKeyText::ParseForEntry(
        m_context.settings.Get(setting::kHotKeys[static_cast<std::size_t>(action)]));
    Edit(action)->SetValue(stored.value_or(HotKey{}));
}

// While this page has been shown, the global keys stay unregistered until Apply or Cancel
// registers them again. m_released tells Cancel whether that is needed.
void PageOptionsHotKeys::FirstShown()
{
    if (DesktopLink* link = m_context.desktop) {
        link->UnregisterHotKeys();
        m_released = true;
    }
}

void PageOptionsHotKeys::Apply()
{
    // The stored text of each action is collected first, so duplicates can be dropped across all
    // of them before anything is written.
    std::array<std::string, HotKeyText::kActionCount> texts;
    for (int i = 0; i < HotKeyText::kActionCount; ++i)
        texts[static_cast<std::size_t>(i)] = HotKeyText::Store(Edit(i)->Value());
    // DropDuplicates empties an entry that repeats another one. The loop below stores the empty
    // text and clears that edit.
    HotKeyText::DropDuplicates(texts);
    SettingsStore& settings = m_context.settings;
    for (int i = 0; i < HotKeyText::kActionCount; ++i) {
        const std::size_t index = static_cast<std::size_t>(i);
        settings.Set(setting::kHotKeys[index], texts[index]);
        if (texts[index].empty())
            Edit(i)->SetValue({}); // show what was dropped as a duplicate
    }
    // Registration comes after every key has been stored.
    if (DesktopLink* link = m_context.desktop)
        link->RegisterHotKeys();
}

void PageOptionsHotKeys::Cancel()
{
    // The stored combinations are unchanged; they come back.
    if (m_released) {
        // Cancel re-registers only when FirstShown has released the keys.
        if (DesktopLink* link = m_context.desktop)
            link->RegisterHotKeys();
    }
}

} // namespace daybrook
