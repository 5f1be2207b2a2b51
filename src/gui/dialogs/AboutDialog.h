#pragma once

#include <QDialog>

namespace daybrook {

// "About Daybrook": the program's icon, name and version.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace daybrook
