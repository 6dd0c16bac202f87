/*
 * Asks for the pupil's name and keeps it in an INI file between runs. The constructor fills the
 * field from the stored name, accept stores the new one before closing, and reject closes only if
 * one is stored. The OK button and accept apply the same test to the trimmed text, so blanks alone
 * count as no name.
 */
#include "pupil_name_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace velmora {

namespace {

const QString kNameKey = QStringLiteral("assignments/pupil");

// A fresh object for each call; its destructor writes out what was set.
QSettings Settings()
{
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                         + QStringLiteral("/velmora/velmora.conf"),
                     QSettings::IniFormat);
}

} // namespace

PupilNameDialog::PupilNameDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Your name"));
    auto* layout = new QVBoxLayout(this);
    //: Above the field for the pupil's name, asked as an assignment starts.
    auto* label = new QLabel(tr("&Your name, as your teacher will see it with your results:"), this);
    label->setWordWrap(true);
    edName = new QLineEdit(this);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setMaxLength(100);
    edName->setText(Remembered());
    edName->selectAll();
    label->setBuddy(edName);
    edName->setAccessibleName(tr("Your name"));
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    layout->addWidget(label);
    layout->addWidget(edName);
    layout->addWidget(buttons);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // The field was filled before the connection below exists, so the first state is set by hand.
    ok->setEnabled(!Name().isEmpty());
    connect(edName, &QLineEdit::textChanged, ok, [this, ok] { ok->setEnabled(!Name().isEmpty()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &PupilNameDialog::accept);
}

QString PupilNameDialog::Name() const { return edName->text().trimmed(); }

void PupilNameDialog::accept()
{
    // A public slot can be called without the OK button, so the test is repeated.
    if (Name().isEmpty())
        return;
    Remember(Name());
    QDialog::accept();
}

void PupilNameDialog::reject()
{
    if (!Remembered().isEmpty())
        QDialog::reject();
}

QString PupilNameDialog::Remembered() { return Settings().value(kNameKey).toString(); }

void PupilNameDialog::Remember(const QString& name)
{
    QSettings settings = Settings();
    settings.setValue(kNameKey, name);
}

} // namespace velmora
