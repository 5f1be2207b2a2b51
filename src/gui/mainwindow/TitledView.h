#pragma once

#include "gui/mainwindow/AppView.h"

namespace daybrook {

// A view pane with its title and a line about what it will hold.
class TitledView : public AppView {
    Q_OBJECT

public:
    TitledView(const QString& title, const QString& text, QWidget* parent = nullptr);

    bool IsActive() const { return m_active; }
    void OnActivateView(bool active) override { m_active = active; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QString m_text;
    bool m_active = false;
};

} // namespace daybrook
