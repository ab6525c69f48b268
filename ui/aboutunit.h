// The About window: the program's title, its version as stored in the
// executable's version resource, its icon, the author and the credits for the
// artwork. It is created at start, shown modally by the main window's "About"
// menu entry and lives until exit.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QString>

#include <memory>

namespace Ui {
class TAboutForm;
}

// "Version", the word before the version number (context "aboutunit").
QString rsversion();

class TAboutForm : public QDialog
{
    Q_OBJECT

public:
    // The result with which the Close button ends the dialog.
    static constexpr int CloseResult = QDialogButtonBox::Close;

    explicit TAboutForm(QWidget *parent = nullptr);
    ~TAboutForm() override;

    // Fills the title, the version line and the picture. Runs each time the
    // window is opened or activated; running it again fills the same texts.
    // A failure to read the version resource is thrown and leaves the labels
    // as they were.
    void FormActivate();

protected:
    // The file whose version resource is shown: the running executable.
    virtual QString ExecutablePath() const;

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void BitBtn1Click();
    // Puts the author's name into the (translated) author line.
    void FillAuthorLabel();

    std::unique_ptr<Ui::TAboutForm> ui;
    // Set when the last activation failed, so that closing the error box,
    // which activates this window again, does not raise the same error again.
    bool ActivationFailed = false;
};
