#include "gui/options/OptionsPage.h"

#include "base/SettingsStore.h"

#include <QCheckBox>
#include <cstdlib>

namespace daybrook {

OptionsPage::OptionsPage(const QString& caption, QWidget* parent)
    : QWidget(parent), m_caption(caption)
{
}

QCheckBox* OptionsPage::MakeCheck(const QString& text, const char* name, const QString& tip,
                                  bool checked)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(tip);
    box->setChecked(checked);
    return box;
}

bool OptionsPage::ReadFlag(const char* section, const char* key, bool defaultValue)
{
    return SettingsStore::Instance().GetInt(section, key, defaultValue ? 1 : 0) != 0;
}

void OptionsPage::WriteFlag(const char* section, const char* key, bool on)
{
    SettingsStore::Instance().SetInt(section, key, on ? 1 : 0);
}

std::uint32_t OptionsPage::ReadColour(const char* section, const char* key,
                                      std::uint32_t defaultValue)
{
    const std::string text =
        SettingsStore::Instance().GetString(section, key, std::to_string(defaultValue));
    // Older files may hold the value as a signed number; both read as the same 32 bits.
    return static_cast<std::uint32_t>(std::strtoll(text.c_str(), nullptr, 10));
}

void OptionsPage::WriteColour(const char* section, const char* key, std::uint32_t colour)
{
    SettingsStore::Instance().SetString(section, key, std::to_string(colour));
}

} // namespace daybrook
