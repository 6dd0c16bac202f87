#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLineEdit;

namespace velmora {

// Asks the pupil's name for an assignment's results: one field, filled with the name given the
// time before so that Return takes it again, and OK only while the name is not blank. The name
// is kept in the program's own settings ($XDG_CONFIG_HOME/velmora/velmora.conf), never by the
// drill window.
class PupilNameDialog : public QDialog {
    Q_OBJECT

public:
    explicit PupilNameDialog(QWidget* parent);

    // The name as typed, its blanks at either end left out.
    QString Name() const;

    // The name last accepted; empty when none has been.
    static QString Remembered();
    static void Remember(const QString& name);

    QLineEdit* edName = nullptr;
    QDialogButtonBox* buttons = nullptr;

public slots:
    void accept() override;
    // A name is needed for the results: with none given yet there is nothing to go back to.
    void reject() override;
};

} // namespace velmora
