/*
 * Runs the main window: builds the toolbar and the table, loads and saves score files, locks the
 * table and switches the language. Actions, buttons and drops reach their handlers through
 * RunGuarded, which turns an exception into the error box. Loaded rows go into the table model,
 * and the status panel's text is the current path that Reload and Save use. The code page box is
 * read each time names are converted, so a new choice counts from the next load or save. The first
 * show event starts the start-up sequence.
 */
#include "HighScoresUnit.h"

#include "EncodingChoices.h"
#include "ErrorBox.h"
#include "ErrorMessages.h"
#include "Errors.h"
#include "FileAccess.h"
#include "IniFile.h"
#include "NameRoutes.h"
#include "QtDialogProvider.h"
#include "SavedNameHint.h"
#include "ScoreFileStore.h"
#include "ScoresGrid.h"
#include "ScoresTableModel.h"
#include "Translator.h"

#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTranslator>
#include <QUrl>

#include <algorithm>

namespace {
// Sizes of the window and its controls in the design.
constexpr int ClientWidth = 640;
constexpr int ClientHeight = 460;
constexpr int DesignLeft = 645;
constexpr int DesignTop = 272;
constexpr int ToolBarHeight = 56;
constexpr int StatusBarHeight = 23;
constexpr int CodePageComboWidth = 246;
constexpr int CodePageComboHeight = 50;
constexpr int CodePageItemHeight = 44;
constexpr int PositionColumnWidth = 64;
constexpr int CellFontPixels = 19;
constexpr int HeaderFontPixels = 16;
const QString HeaderFontFamily = QStringLiteral("Segoe UI");
// Score, name and level number, before they stretch to the table's width.
const QList<int> DesignColumnWidths{190, 190, 192};

// The context has to match the one the catalogs use for the form's texts, as the strings here do
// not come from the Designer file.
QString Tr(const char *text)
{
    return QCoreApplication::translate("THighScoresForm", text);
}
} // namespace

// The program name is dropped from the arguments. Arguments, settings path, abort function and
// dialogs are defaults that a caller may replace after construction and before the first show,
// when start-up runs.
THighScoresForm::THighScoresForm(QWidget *parent)
    : QMainWindow(parent), Arguments(QCoreApplication::arguments().mid(1)),
      SettingsPath(&SettingsFilePath), AbortProgram(&AbortProgramNow),
      DialogProvider(std::make_unique<TQtDialogProvider>()), Scores(new TScoresTableModel(this)),
      LanguageTranslator(new TTranslator(this)), QtTranslator(new QTranslator(this))
{
    // The order matters. setupUi creates the toolbar, grid and menu items the next steps work on,
    // ConnectHandlers needs the lock button, and EnableEditing needs the buttons that BuildToolBar
    // makes.
    setupUi(this);
    BuildToolBar();
    SetUpScoresGrid();

    StatusPanel = new QLabel(StatusBar1);
    StatusPanel->setObjectName(QStringLiteral("StatusPanel"));
    // Plain text keeps a path that looks like markup from being rendered, so what is shown is the
    // path itself.
    StatusPanel->setTextFormat(Qt::PlainText);
    StatusBar1->addWidget(StatusPanel, 1);
    StatusBar1->setFixedHeight(StatusBarHeight);

    auto *languages = new QActionGroup(this);
    languages->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction *item : {EnglishMenuItem, JapaneseMenuItem, FrenchMenuItem})
        languages->addAction(item);

    // The commands belong to the window, so their shortcuts work whichever
    // control has the focus.
    addActions({ActionOpen, ActionSave, ActionAdd, ActionDelete, ActionQuit, ActionReload});
    ConnectHandlers();

    // The design state: editable, with the toggle showing locked; the
    // start-up sequence then numbers the row and locks the table.
    EnableEditing();

    // The design height covers the area below the menu, so the menu's own height is added to the
    // 460.
    resize(ClientWidth, ClientHeight + MainMenu->sizeHint().height());
    move(DesignLeft, DesignTop);
    FormCreate();
}

THighScoresForm::~THighScoresForm() = default;

void THighScoresForm::BuildToolBar()
{
    ToolBar->setFixedHeight(ToolBarHeight);
    // The buttons sit edge to edge, so the whole toolbar, lock included,
    // still fits the window at its minimum width.
    ToolBar->layout()->setSpacing(0);
    ToolBar->layout()->setContentsMargins(0, 0, 0, 0);
    auto imageButton = [this](const char *name, QAction *command, int imageSize, int buttonSize) {
        auto *button = new QToolButton(ToolBar);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoRaise(true);
        button->setIcon(command->icon());
        button->setIconSize(QSize(imageSize, imageSize));
        button->setFixedSize(buttonSize, buttonSize);
        // A plain button that runs the command: disabling the button leaves
        // the command (and its shortcut) enabled.
        connect(button, &QToolButton::clicked, command, [command] { command->trigger(); });
        return button;
    };
    OpenButton = imageButton("OpenButton", ActionOpen, 48, 48);
    SaveButton = imageButton("SaveButton", ActionSave, 44, 48);
    AddButton = imageButton("AddButton", ActionAdd, 48, 52);
    DeleteButton = imageButton("DeleteButton", ActionDelete, 46, 50);
    RelodButton = imageButton("RelodButton", ActionReload, 48, 52);

    CodePageComboBox = new QComboBox(ToolBar);
    CodePageComboBox->setObjectName(QStringLiteral("CodePageComboBox"));
    CodePageComboBox->setEditable(false);
    CodePageComboBox->setFixedSize(CodePageComboWidth, CodePageComboHeight);
    // The plain delegate honours the item height below.
    CodePageComboBox->setItemDelegate(new QStyledItemDelegate(CodePageComboBox));
    // The items follow the order of EncodingChoices. SelectedCodePage and RetranslateCodeSetTexts
    // rely on this, using the item index as the index into that list.
    for (const TEncodingChoice &choice : EncodingChoices) {
        CodePageComboBox->addItem(Tr(choice.Caption));
        CodePageComboBox->setItemData(CodePageComboBox->count() - 1, QSize(0, CodePageItemHeight),
                                      Qt::SizeHintRole);
    }
    CodePageComboBox->setCurrentIndex(0);

    LockButton = new QToolButton(ToolBar);
    LockButton->setObjectName(QStringLiteral("LockButton"));
    LockButton->setCheckable(true);
    LockButton->setChecked(true);
    LockButton->setAutoRaise(true);
    LockButton->setIcon(QIcon(QStringLiteral(":/icons/lock.png")));
    LockButton->setIconSize(QSize(48, 48));
    LockButton->setFixedSize(52, 52);

    ToolBar->addSeparator();
    ToolBar->addWidget(OpenButton);
    ToolBar->addWidget(SaveButton);
    ToolBar->addSeparator();
    ToolBar->addWidget(AddButton);
    ToolBar->addWidget(DeleteButton);
    ToolBar->addSeparator();
    ToolBar->addWidget(CodePageComboBox);
    ToolBar->addSeparator();
    ToolBar->addWidget(RelodButton);
    ToolBar->addSeparator();
    ToolBar->addWidget(LockButton);
    // Called last because it sets the tooltips of all the command buttons, which must exist by
    // then.
    RetranslateCodeSetTexts();
}

void THighScoresForm::SetUpScoresGrid()
{
    // Fonts first, so the model's rows are laid out once, in their own fonts.
    QFont cellFont = ScoresGrid->font();
    cellFont.setPixelSize(CellFontPixels);
    ScoresGrid->setFont(cellFont);

    QHeaderView *columns = ScoresGrid->horizontalHeader();
    // The design's header typeface where it is installed (Windows); elsewhere
    // the default one, rather than a costly search for a look-alike.
    QFont headerFont = cellFont;
    if (QFontDatabase::hasFamily(HeaderFontFamily))
        headerFont.setFamilies({HeaderFontFamily});
    headerFont.setPixelSize(HeaderFontPixels);
    headerFont.setBold(false);
    columns->setFont(headerFont);
    columns->setDefaultAlignment(Qt::AlignCenter);
    columns->setHighlightSections(false);

    QHeaderView *positions = ScoresGrid->verticalHeader();
    positions->setFixedWidth(PositionColumnWidth);
    // Row height follows the cell font: a font 25 pixels high gives rows of 33.
    positions->setDefaultSectionSize(QFontMetrics(cellFont).height() + 8);
    ScoresGrid->setCornerButtonEnabled(false);

    ScoresGrid->setModel(Scores);
    ScoresGrid->SetDesignColumnWidths(DesignColumnWidths);

    // The hint is worked out on request from the code page selected at that moment, so it shows
    // what a save would make of the name now. An empty name gives no hint.
    Scores->NameToolTip = [this](const QByteArray &name) {
        if (name.isEmpty())
            return QString();
        return SavedNameHint(CodePageComboBox->currentText(), ProcessTextForSave(name));
    };
    ScoresGrid->setCurrentIndex(Scores->index(0, ScoreColumn));
}

void THighScoresForm::ConnectHandlers()
{
    // Wraps a handler in a slot without parameters, so the signals' own arguments, such as the
    // checked flag, are dropped. An exception must not travel through Qt's signal code, hence
    // RunGuarded around each handler.
    auto guarded = [this](void (THighScoresForm::*handler)()) {
        return [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); };
    };
    connect(ActionOpen, &QAction::triggered, this, guarded(&THighScoresForm::ActionOpenExecute));
    connect(ActionSave, &QAction::triggered, this, guarded(&THighScoresForm::ActionSaveExecute));
    connect(ActionAdd, &QAction::triggered, this, guarded(&THighScoresForm::ActionAddExecute));
    connect(ActionDelete, &QAction::triggered, this,
            guarded(&THighScoresForm::ActionDeleteExecute));
    connect(ActionQuit, &QAction::triggered, this, guarded(&THighScoresForm::ActionQuitExecute));
    connect(ActionReload, &QAction::triggered, this,
            guarded(&THighScoresForm::ActionReloadExecute));
    connect(LockButton, &QToolButton::clicked, this, guarded(&THighScoresForm::LockButtonClick));
    connect(SelectDirectoryMenuItem, &QAction::triggered, this,
            guarded(&THighScoresForm::SelectDirectoryMenuItemClick));
    connect(AboutMenuItem, &QAction::triggered, this,
            guarded(&THighScoresForm::AboutMenuItemClick));

    // A click on a language item checks nothing by itself: the previous
    // check mark comes back first, then the switch checks what applies.
    const std::pair<QAction *, void (THighScoresForm::*)()> languageItems[] = {
        {EnglishMenuItem, &THighScoresForm::EnglishMenuItemClick},
        {JapaneseMenuItem, &THighScoresForm::JapaneseMenuItemClick},
        {FrenchMenuItem, &THighScoresForm::FrenchMenuItemClick}};
    // Qt has already checked the clicked item when triggered arrives. With French applied and
    // Japanese clicked, French is checked again first; if Japanese has no catalog, that is how it
    // stays. With nothing applied before, the clicked item is simply unchecked.
    for (const auto &languageItem : languageItems) {
        QAction *item = languageItem.first;
        connect(item, &QAction::triggered, this, [this, item, handler = languageItem.second] {
            QAction *checkedBefore = LanguageCheckedItem;
            if (checkedBefore)
                checkedBefore->setChecked(true);
            else
                item->setChecked(false);
            RunGuarded([this, handler] { (this->*handler)(); });
        });
    }

    // Renumbering hangs on the model's signals, not on the commands, so adding, deleting, moving
    // and loading all get it without calling it themselves.
    connect(Scores, &QAbstractItemModel::rowsInserted, this,
            guarded(&THighScoresForm::ScoresGridColRowInserted));
    // A load replaces all rows at once; that counts as inserting them.
    connect(Scores, &QAbstractItemModel::modelReset, this,
            guarded(&THighScoresForm::ScoresGridColRowInserted));
    connect(Scores, &QAbstractItemModel::rowsRemoved, this,
            guarded(&THighScoresForm::ScoresGridColRowDeleted));
    connect(Scores, &QAbstractItemModel::rowsMoved, this,
            guarded(&THighScoresForm::ScoresGridColRowMoved));
    connect(ScoresGrid, &TScoresGrid::RowDragged, this, [this](int from, int to) {
        RunGuarded([this, from, to] { Scores->MoveRow(from, to); });
    });
}

void THighScoresForm::SetDialogProvider(std::unique_ptr<TDialogProvider> dialogs)
{
    DialogProvider = std::move(dialogs);
}

// Runs a handler and reports what it throws. The message is fetched inside the catch block, where
// the exception is still current; the box opens after the block, so the exception is finished
// before the dialog waits for the user.
void THighScoresForm::RunGuarded(const std::function<void()> &handler)
{
    QString message;
    try {
        handler();
        return;
    } catch (...) {
        message = CurrentExceptionMessage();
    }
    // AbortProgram may return, as a replacement that only counts does; the window then carries on
    // as after OK.
    ReportError(Dialogs(), this, message, AbortProgram);
}

// ---- Loading and saving

quint16 THighScoresForm::SelectedCodePage() const
{
    // A combo box without a selection has index -1; that and any index past the list fall back to
    // the first choice.
    const int index = CodePageComboBox->currentIndex();
    return EncodingChoices.at(index >= 0 && index < int(EncodingChoices.size()) ? index : 0)
        .CodePage;
}

QByteArray THighScoresForm::ProcessTextForLoad(QByteArrayView rawName) const
{
    return NameToDisplayText(SelectedCodePage(), rawName);
}

QByteArray THighScoresForm::ProcessTextForSave(QByteArrayView displayText) const
{
    return DisplayTextToName(SelectedCodePage(), displayText);
}

// The label is the only place the path is kept. An empty text means no file, which makes Save ask
// for a name.
QString THighScoresForm::CurrentFilePath() const
{
    return StatusPanel->text();
}

void THighScoresForm::SetCurrentFilePath(const QString &path)
{
    StatusPanel->setText(path);
}

bool THighScoresForm::LoadFile(const QString &FileName, bool Locked)
{
    // Reading comes before any change, so a refused file or an exception leaves the table, the
    // path and the lock as they were. Callers use the false result to try the next file.
    TLoadedScoreFile loaded = ReadScoreFile(FileName);
    if (loaded.Refusal != TLoadRefusal::None)
        return false;

    QList<TScoreTableRow> rows;
    rows.reserve(loaded.Rows.size());
    for (TScoreRow &entry : loaded.Rows) {
        rows.append({TIntegerTextCell::FromValue(entry.Score), ProcessTextForLoad(entry.RawName),
                     TIntegerTextCell::FromValue(entry.LevelNumber)});
        entry.RawName = QByteArray(); // the file's copy goes as the table's grows
    }
    loaded.Rows = {};

    // The column is read before the rows are replaced, because a model reset clears the view's
    // current cell. After the load the cursor is in the first row of the same column.
    const QModelIndex current = ScoresGrid->currentIndex();
    const int column = current.isValid() ? current.column() : int(ScoreColumn);
    Scores->ReplaceRows(std::move(rows));
    if (Scores->rowCount() > 0)
        ScoresGrid->setCurrentIndex(Scores->index(0, column));

    SetCurrentFilePath(FileName);
    if (Locked)
        DisableEditing();
    else
        EnableEditing();
    return true;
}

void THighScoresForm::SaveScores(const QString &FileName)
{
    // Names are written in the code page selected now, which can differ from the one they were
    // loaded with.
    WriteScoreCells(FileName, Scores->ScoreCells(), SelectedCodePage());
}

void THighScoresForm::TakeOpenDialogFolder(const QString &heldFileName)
{
    // The later of the two kinds of separator counts, and it stays in the folder: in
    // "C:\scores\a.dat" it is at index 9, so the first 10 characters, "C:\scores\", are kept. A
    // name without a separator gives -1 and leaves the folder alone.
    const qsizetype separator =
        qMax(heldFileName.lastIndexOf(u'/'), heldFileName.lastIndexOf(u'\\'));
    if (separator >= 0)
        OpenDialogFolder = heldFileName.left(separator + 1);
}

void THighScoresForm::ActionOpenExecute()
{
    const TOpenDialogResult chosen =
        Dialogs().GetOpenFileName(this, OpenDialogFolder, OpenReadOnlyChecked);
    // Comes before the Accepted check, so a cancelled dialog also moves the starting folder.
    TakeOpenDialogFolder(chosen.FileName);
    if (!chosen.Accepted)
        return;
    OpenReadOnlyChecked = chosen.ReadOnlyChecked;
    // Only the toggle: the table keeps its lock state unless the file loads.
    LockButton->setChecked(chosen.ReadOnlyChecked);
    LoadFile(chosen.FileName, LockButton->isChecked());
}

void THighScoresForm::ActionReloadExecute()
{
    // Reads the file again, so unsaved edits are lost and the names are decoded with the code page
    // selected now. The toggle decides whether the table ends up locked.
    LoadFile(CurrentFilePath(), LockButton->isChecked());
}

void THighScoresForm::ActionSaveExecute()
{
    const QString current = CurrentFilePath();
    if (!current.isEmpty()) {
        SaveScores(current);
        return;
    }
    // Declining to create a new file goes back to the dialog.
    for (;;) {
        const std::optional<QString> chosen = Dialogs().GetSaveFileName(this);
        if (!chosen)
            return;
        if (FileExists(*chosen) ||
            Dialogs().Confirm(this, Tr("\"%1\" does not exist. Create it?").arg(*chosen))) {
            // The path is set only after the write. If the write throws, the window still has no
            // current file and the next Save asks again.
            SaveScores(*chosen);
            SetCurrentFilePath(*chosen);
            return;
        }
    }
}

void THighScoresForm::FormDropFiles(const QStringList &fileNames)
{
    // The first file that loads ends the search; refused ones are skipped. An exception leaves the
    // loop too, so the files after it are not tried.
    for (const QString &fileName : fileNames) {
        if (LoadFile(fileName, LockButton->isChecked()))
            return;
    }
}

void THighScoresForm::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // One local file is enough to accept the drag; dropEvent leaves out the other URLs.
    if (std::any_of(urls.cbegin(), urls.cend(), [](const QUrl &url) { return url.isLocalFile(); }))
        event->acceptProposedAction();
}

void THighScoresForm::dropEvent(QDropEvent *event)
{
    QStringList fileNames;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            fileNames.append(QDir::toNativeSeparators(url.toLocalFile()));
    }
    event->acceptProposedAction();
    // Qt calls this event directly, not through a guarded connection, so it needs its own
    // RunGuarded.
    RunGuarded([this, &fileNames] { FormDropFiles(fileNames); });
}

// ---- The score table and its lock

void THighScoresForm::RefreshPositions()
{
    Scores->RefreshPositions();
}

void THighScoresForm::ScoresGridColRowInserted()
{
    RefreshPositions();
}

void THighScoresForm::ScoresGridColRowDeleted()
{
    RefreshPositions();
}

void THighScoresForm::ScoresGridColRowMoved()
{
    RefreshPositions();
}

void THighScoresForm::ActionAddExecute()
{
    // Only the first row of an empty table becomes current; otherwise the cursor stays where the
    // user left it.
    const bool hadRows = Scores->rowCount() > 0;
    Scores->AppendEmptyRow();
    if (!hadRows)
        ScoresGrid->setCurrentIndex(Scores->index(0, ScoreColumn));
}

void THighScoresForm::ActionDeleteExecute()
{
    const int count = Scores->rowCount();
    // RunGuarded shows this as the error box, and nothing has been changed yet.
    if (count == 0)
        throw EGridError(ErrorMessages::FixedRowsExceedRowCount());
    // Row and column are noted before the removal, since the view moves its current cell by itself
    // while rows go. Without a current cell, the first row is deleted.
    const QModelIndex current = ScoresGrid->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const int column = current.isValid() ? current.column() : int(ScoreColumn);
    Scores->removeRows(row, 1);
    // The current cell keeps its row number, or moves up from past the end.
    const int remaining = Scores->rowCount();
    // With three rows, deleting row 2 leaves two, and min(2, 1) puts the cursor on row 1. Deleting
    // row 0 keeps it on row 0, where the next row has moved up. When no row is left, there is no
    // current cell.
    ScoresGrid->setCurrentIndex(remaining > 0 ? Scores->index(qMin(row, remaining - 1), column)
                                              : QModelIndex());
}

// Changes the model, the grid and the three buttons together, so they agree. The lock button is
// not touched here, and the actions behind the disabled buttons stay enabled.
void THighScoresForm::EnableEditing()
{
    Scores->SetColumnsReadOnly(false);
    ScoresGrid->SetEditingOptions(true);
    for (QToolButton *button : {SaveButton, AddButton, DeleteButton})
        button->setEnabled(true);
}

void THighScoresForm::DisableEditing()
{
    Scores->SetColumnsReadOnly(true);
    ScoresGrid->SetEditingOptions(false);
    for (QToolButton *button : {SaveButton, AddButton, DeleteButton})
        button->setEnabled(false);
}

void THighScoresForm::LockButtonClick()
{
    // clicked arrives after the toggle has changed, so this is the new state. setChecked in
    // ActionOpenExecute does not emit clicked and so does not get here.
    if (LockButton->isChecked())
        DisableEditing();
    else
        EnableEditing();
}

// ---- Settings, language and the other menu items

void THighScoresForm::FormCreate() {}

void THighScoresForm::ActionQuitExecute()
{
    QCoreApplication::quit();
}

void THighScoresForm::AboutMenuItemClick()
{
    if (AboutForm)
        AboutForm->exec();
}

void THighScoresForm::SelectDirectoryMenuItemClick()
{
    const std::optional<QString> folder = Dialogs().GetExistingDirectory(this);
    if (!folder)
        return;
    TIniFile settings(SettingsPath());
    // Written before the folder is taken over: if the write throws, the Open dialog keeps its old
    // folder.
    settings.WriteString(SettingsSection, DirectoryKey, *folder);
    OpenDialogFolder = *folder;
}

void THighScoresForm::EnglishMenuItemClick()
{
    SwitchLanguage(QStringLiteral("en"));
}

void THighScoresForm::JapaneseMenuItemClick()
{
    SwitchLanguage(QStringLiteral("ja"));
}

void THighScoresForm::FrenchMenuItemClick()
{
    SwitchLanguage(QStringLiteral("fr"));
}

void THighScoresForm::SwitchLanguage(const QString &code)
{
    // Two codes are in play: the applied one decides the check mark and Qt's texts, while the
    // requested one is stored, even if it could not be applied.
    const QString applied = LanguageTranslator->SetDefaultLang(code);
    const std::pair<const char *, QAction *> items[] = {
        {"en", EnglishMenuItem}, {"ja", JapaneseMenuItem}, {"fr", FrenchMenuItem}};
    for (const auto &[itemCode, item] : items) {
        // Only an exact match moves the check mark. When none fits, the mark and
        // LanguageCheckedItem stay as they were.
        if (applied == QLatin1String(itemCode)) {
            item->setChecked(true);
            LanguageCheckedItem = item;
            break;
        }
    }
    LoadQtTranslations(applied);
    // Comes last, so a failed write leaves the language switched. An empty code stores nothing.
    if (!code.isEmpty()) {
        TIniFile settings(SettingsPath());
        settings.WriteString(SettingsSection, LanguageKey, code);
    }
}

void THighScoresForm::LoadQtTranslations(const QString &appliedCode)
{
    // Qt's own texts (standard buttons and dialogs) follow the language too.
    const QString language = appliedCode.left(2);
    if (language.isEmpty() || language == QtTranslatorLanguage)
        return;
    // Remembered before the load is tried, so a missing Qt catalog is not searched for again until
    // the language changes.
    QtTranslatorLanguage = language;
    // The old texts have to go first; otherwise a switch to English, or to a language without a Qt
    // catalog, would leave them in use.
    QCoreApplication::removeTranslator(QtTranslator);
    // Qt's built-in texts are English: nothing to look for.
    if (language == QLatin1String("en"))
        return;
    if (QtTranslator->load(QStringLiteral("qtbase_") + language,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(QtTranslator);
}

// ---- Window events

void THighScoresForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!Shown) {
        // Set before FormShow runs, so neither an error in it nor another show during it can start
        // the sequence twice.
        Shown = true;
        RunGuarded([this] { FormShow(); });
    }
}

void THighScoresForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The order matters: retranslateUi gives the actions their new texts, and
        // RetranslateCodeSetTexts then copies the actions' tooltips to the buttons.
        retranslateUi(this);
        RetranslateCodeSetTexts();
    }
    QMainWindow::changeEvent(event);
}

void THighScoresForm::RetranslateCodeSetTexts()
{
    // Changes the texts in place, without clearing the list, so the selected code page survives a
    // language switch.
    for (int index = 0; index < CodePageComboBox->count(); ++index)
        CodePageComboBox->setItemText(index, Tr(EncodingChoices.at(index).Caption));
    const std::pair<QToolButton *, QAction *> buttons[] = {{OpenButton, ActionOpen},
                                                           {SaveButton, ActionSave},
                                                           {AddButton, ActionAdd},
                                                           {DeleteButton, ActionDelete},
                                                           {RelodButton, ActionReload}};
    for (const auto &[button, command] : buttons)
        button->setToolTip(command->toolTip());
    Scores->Retranslate();
}
