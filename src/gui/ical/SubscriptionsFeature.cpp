// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/ical/SubscriptionsFeature.h"

#include "base/AppLog.h"
#include "calendar/SpecialEventList.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/FeatureHost.h"
#include "gui/frame/NamedAction.h"
#include "gui/ical/ManageSubscriptionsDialog.h"
#include "gui/ical/SubscribeDialog.h"
#include "gui/platform/Prompt.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

#include <QAction>
#include <QCoreApplication>

namespace daybrook {

namespace {

// Converts a std::string to a QString for the prompts.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Shows one OK-only prompt titled "Subscriptions", with an error icon unless another icon is
// given.
void Tell(Prompter& prompter, QWidget* parent, const QString& text,
          Prompter::Icon icon = Prompter::Icon::Error)
{
    prompter.Ask(parent, text, QCoreApplication::translate("SubscriptionsFeature", "Subscriptions"),
                 Prompter::Buttons::Ok, icon);
}

} // namespace

// The subscription list is built on the data folder here; the timer is set up but only starts in
// Started.
SubscriptionsFeature::SubscriptionsFeature(AppContext& context)
    : m_context(context), m_subscriptions(DataFolder() + "Subscriptions")
{
    // A copy a day old is fetched again; the check runs every half hour.
    m_timer.setInterval(30 * 60 * 1000);
    // Each tick fetches only what Due returns at that moment, so most ticks fetch nothing.
    connect(&m_timer, &QTimer::timeout, this, [this] { RefreshDue(); });
}

SubscriptionsFeature::~SubscriptionsFeature()
{
    StopWorkers();
}

void SubscriptionsFeature::Start()
{
    // Rebuilt here, replacing the one made in the constructor, before loading. A failed Load is
    // only logged, and the feature goes on with whatever the list holds.
    m_subscriptions = CalendarSubscriptions(DataFolder() + "Subscriptions");
    if (!m_subscriptions.Load())
        Log("SubscriptionsFeature::Start()", "the list of subscriptions could not be read");
}

void SubscriptionsFeature::Started()
{
    // The stored copies are shown first, so their events appear before any fetch; then the due
    // fetches start, and then the half-hourly check.
    ShowDays();
    RefreshDue();
    m_timer.start();
}

void SubscriptionsFeature::Detach()
{
    // The timer stops first so no new fetch begins. Stopping the workers waits for their threads,
    // an open manage dialog is rejected so its RunDialog returns, and clearing m_frame makes
    // Window() return nullptr from here on.
    m_timer.stop();
    StopWorkers();
    if (m_manage)
        m_manage->reject();
    m_frame = nullptr;
}

void SubscriptionsFeature::CreateActions(QWidget& owner)
{
    QAction* subscribe = NamedAction(
        &owner, "subscribeCalendar", tr("&Subscribe to Calendar..."),
        tr("Show a published calendar (holidays, fixtures, term dates) beside your own events"));
    connect(subscribe, &QAction::triggered, this, &SubscriptionsFeature::Subscribe);
    QAction* refresh = NamedAction(&owner, "refreshSubscriptions", tr("&Refresh Subscriptions"),
                                   tr("Fetch every subscribed calendar again now"));
    connect(refresh, &QAction::triggered, this, &SubscriptionsFeature::RefreshAll);
    QAction* manage = NamedAction(&owner, "manageSubscriptions", tr("&Manage Subscriptions..."),
                                  tr("See, refresh or remove the subscribed calendars"));
    connect(manage, &QAction::triggered, this, &SubscriptionsFeature::Manage);
}

QWidget* SubscriptionsFeature::Window() const
{
    return m_frame ? m_frame->Window() : nullptr;
}

void SubscriptionsFeature::RefreshAll()
{
    // With no subscription the user is told, and Refresh still runs; with no ids it only prunes
    // finished workers.
    std::vector<std::string> ids;
    for (const CalendarSubscription& s : m_subscriptions.List())
        ids.push_back(s.id);
    if (ids.empty())
        Tell(m_context.services.prompter, Window(),
             tr("You subscribe to no calendar yet: File, Subscribe to "
                "Calendar... adds one."),
             Prompter::Icon::Information);
    Refresh(ids, true);
}

void SubscriptionsFeature::Subscribe()
{
    SubscribeDialog dialog(Window());
    QString address;
    // A refused address is asked for again, with what the user typed kept.
    while (m_context.services.prompter.RunDialog(dialog) == QDialog::Accepted) {
        address = dialog.Address();
        std::string why;
        const std::string id = m_subscriptions.Add(address.toStdString(), why);
        if (!id.empty()) {
            Refresh({id}, true);
            if (m_manage)
                m_manage->Fill();
            return;
        }
        Tell(m_context.services.prompter, Window(), Q(why));
        // Puts back the trimmed address that was refused, so the user can correct it.
        dialog.SetAddress(address);
    }
}

void SubscriptionsFeature::Manage()
{
    // The dialog lives on the stack; m_manage points to it only while RunDialog runs, so Subscribe
    // and Unsubscribe can refill it in the meantime.
    ManageSubscriptionsDialog dialog(m_subscriptions,
                                     {[this](const std::string& id) { Refresh({id}, true); },
                                      [this](const std::string& id) { Unsubscribe(id); }},
                                     Window());
    m_manage = &dialog;
    // Every refreshed signal refills the open dialog. The connection is removed after RunDialog
    // returns, before the dialog is destroyed.
    const QMetaObject::Connection fill =
        connect(this, &SubscriptionsFeature::refreshed, &dialog, [&dialog] { dialog.Fill(); });
    m_context.services.prompter.RunDialog(dialog);
    disconnect(fill);
    m_manage = nullptr;
}

void SubscriptionsFeature::Unsubscribe(const std::string& id)
{
    // An unknown id, for example one removed already, is ignored.
    const CalendarSubscription* s = m_subscriptions.Find(id);
    if (!s)
        return;
    const QString question = tr("Unsubscribe from \"%1\"? Its events leave the "
                                "calendar; your own items stay as they are.")
                                 .arg(Q(s->name));
    if (m_context.services.prompter.Ask(Window(), question, tr("Manage Subscriptions"),
                                        Prompter::Buttons::YesNo,
                                        Prompter::Icon::Question) != Prompter::Answer::Yes)
        return;
    // Remove returns false when the list could not be written; the subscription then stays, and
    // the user is told.
    if (!m_subscriptions.Remove(id)) {
        Tell(m_context.services.prompter, Window(),
             tr("The list of subscriptions could not be written: the "
                "subscription stays.\n\nThe Log (Ctrl+F11) tells why."));
        return;
    }
    // Dropped from m_reported, so a late answer for a fetch still on its way is not reported.
    m_reported.erase(id);
    ShowDays();
    if (m_manage)
        m_manage->Fill();
}

void SubscriptionsFeature::Refresh(const std::vector<std::string>& ids, bool report)
{
    // Threads whose fetch is over are joined now.
    m_workers.remove_if([](const Worker& worker) { return worker.done->load(); });
    for (const std::string& id : ids) {
        const CalendarSubscription* s = m_subscriptions.Find(id);
        if (!s)
            continue;
        // Marked even when a fetch is already running, so a refresh the user asks for during an
        // automatic one still gets its failure reported.
        if (report)
            m_reported.insert(id);
        // m_fetching allows one fetch per id at a time: if Refresh is clicked twice, the second
        // insert fails and nothing new starts.
        if (!m_fetching.insert(id).second)
            continue; // already on its way
        auto done = std::make_shared<std::atomic<bool>>(false);
        // The address is copied into the thread, so the thread never touches m_subscriptions; the
        // QPointer lets the queued call do nothing if the feature has been deleted by then.
        QPointer<SubscriptionsFeature> self(this);
        m_workers.push_back(
            {std::jthread([self, done, id, address = s->address](std::stop_token stop) {
                 const CalendarSubscriptions::Fetched fetched =
                     CalendarSubscriptions::Fetch(id, address, stop);
                 // A stopped fetch posts no answer; StopWorkers has already cleared m_fetching for
                 // it.
                 if (!stop.stop_requested()) {
                     // Queued on self, so OnFetched runs on the feature's own thread, never on the
                     // worker.
                     QMetaObject::invokeMethod(
                         self.data(),
                         [self, fetched] {
                             if (self)
                                 self->OnFetched(fetched);
                         },
                         Qt::QueuedConnection);
                 }
                 // Set last, after the answer is posted, so the pruning in Refresh only removes
                 // threads whose work is over.
                 done->store(true);
             }),
             done});
    }
}

void SubscriptionsFeature::RefreshDue()
{
    // At midnight the next tick, within half an hour, moves the shown days: shown day the 3rd,
    // today the 4th, so ShowDays runs.
    if (CalDate(Clock::Now()) != m_shownDay)
        ShowDays(); // the days shown follow today
    // Passes false, so only failures of ids that are also in m_reported are ever told.
    Refresh(m_subscriptions.Due(static_cast<std::int64_t>(Clock::UnixNow())), false);
}

void SubscriptionsFeature::OnFetched(const CalendarSubscriptions::Fetched& fetched)
{
    // Erased first, so Pending and the check below already count this fetch as back.
    m_fetching.erase(fetched.id);
    const bool written = m_subscriptions.Apply(fetched);
    const CalendarSubscription* s = m_subscriptions.Find(fetched.id);
    // m_reported.erase returns 1 only for ids fetched with report; erasing uses up the mark, so
    // each failure is told once. If lastGood is above zero, the text adds that the last good copy
    // is still shown.
    if (s && m_reported.erase(fetched.id) && !s->error.empty()) {
        m_failures << tr("\"%1\" could not be refreshed: %2%3")
                          .arg(Q(s->name), Q(s->error),
                               s->lastGood > 0 ? tr(" Its last good copy is still shown.")
                                               : QString());
    }
    if (!written)
        Log("SubscriptionsFeature::OnFetched()", "the subscription could not be kept");
    // The days are reshown and refreshed is emitted for every answer, whether it succeeded or
    // failed.
    ShowDays();
    emit refreshed();
    // Failures wait until no fetch is in flight and are then shown in one prompt, separated by
    // blank lines: if three are refreshed and two fail, one prompt with two paragraphs appears
    // when the third answer arrives.
    if (m_fetching.empty() && !m_failures.isEmpty()) {
        const QString text = m_failures.join(QStringLiteral("\n\n"));
        m_failures.clear();
        Tell(m_context.services.prompter, Window(), text);
    }
}

void SubscriptionsFeature::ShowDays()
{
    // Records the day shown, which RefreshDue compares with today.
    m_shownDay = CalDate(Clock::Now());
    m_context.specialEvents.SetSubscribed(m_subscriptions.Days(m_shownDay));
}

void SubscriptionsFeature::StopWorkers()
{
    // Every thread is asked to stop before any of them is joined, so they wind down together
    // rather than one after another.
    for (Worker& worker : m_workers)
        worker.thread.request_stop();
    m_workers.clear(); // each jthread joins as it goes
    // Cleared because a stopped fetch never reaches OnFetched to remove its id.
    m_fetching.clear();
}

} // namespace daybrook
