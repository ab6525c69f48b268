/*
 * Runs the About dialog, whose fixed parts are set up once in the constructor, while the title,
 * version and icon are filled in again on every show and window activation. Both events lead to
 * FormActivate, and a shared failure flag decides whether an activation may try again. The author
 * line is filled separately, because it depends on the translated text rather than on the
 * executable.
 */
#include "aboutunit.h"

#include "ProgramVersion.h"
#include "VersionInfo.h"
#include "ui_aboutunit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyle>

#include <algorithm>

namespace {
// The title, version and author lines use a font of their own this high.
constexpr int LabelFontPixels = 19;
// The program's icon is shown at this size.
constexpr int IconSize = 128;
} // namespace

QString rsversion()
{
    return QCoreApplication::translate("aboutunit", "Version");
}

TAboutForm::TAboutForm(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TAboutForm>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(320, 240);
    move(623, 264);

    QFont labelFont = font();
    labelFont.setPixelSize(LabelFontPixels);
    for (QLabel *label : {ui->TitleLabel, ui->VersionLabel, ui->AuthorLabel})
        label->setFont(labelFont);
    // Needs the label font set above, since the line's height is measured with it.
    FillAuthorLabel();

    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TAboutForm::BitBtn1Click);
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::FormActivate()
{
    try {
        TVersionInfo versionInfo;
        // Comes before any label is touched, so an exception from here leaves the old texts in
        // place.
        versionInfo.ReadFile(ExecutablePath());

        ui->TitleLabel->setText(QGuiApplication::applicationDisplayName());
        ui->TitleLabel->adjustSize();
        ui->VersionLabel->setText(rsversion() + u' ' +
                                  versionInfo.String(QStringLiteral("FileVersion")));
        ui->VersionLabel->adjustSize();

        const QIcon icon = QGuiApplication::windowIcon();
        if (!icon.isNull()) {
            // At a pixel ratio of 2 the pixmap can hold 256 by 256 pixels, yet its
            // device-independent size is still 128 by 128, which is what the label is resized to.
            const QPixmap picture = icon.pixmap(QSize(IconSize, IconSize), devicePixelRatio());
            ui->AppImage->setPixmap(picture);
            ui->AppImage->resize(picture.deviceIndependentSize().toSize());
        }
        ActivationFailed = false;
    } catch (...) {
        ActivationFailed = true;
        throw;
    }
}

QString TAboutForm::ExecutablePath() const
{
    return QCoreApplication::applicationFilePath();
}

bool TAboutForm::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate && !ActivationFailed)
        FormActivate();
    return handled;
}

void TAboutForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each opening gets a fresh attempt, even if the previous one failed.
    ActivationFailed = false;
    FormActivate();
}

void TAboutForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi puts back the author line with its placeholder, so the name must be
        // inserted again.
        FillAuthorLabel();
    }
    QDialog::changeEvent(event);
}

void TAboutForm::BitBtn1Click()
{
    done(CloseResult);
}

void TAboutForm::FillAuthorLabel()
{
    QLabel *label = ui->AuthorLabel;
    // Works only while the text still holds its placeholder, so it must follow setupUi or
    // retranslateUi.
    label->setText(label->text().arg(QStringLiteral(MH_AUTHOR)));
    // The line keeps its width (the room left of the icon) and wraps; it
    // grows downwards when the name needs more than one line.
    label->resize(label->width(), std::max(25, label->heightForWidth(label->width())));
}
