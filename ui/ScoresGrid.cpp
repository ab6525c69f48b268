#include "ScoresGrid.h"

#include "CellEditDelegate.h"

#include <QHeaderView>
#include <QTimer>

TScoresGrid::TScoresGrid(QWidget *parent) : QTableView(parent)
{
    Delegate = new TCellEditDelegate(this);
    setItemDelegate(Delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);

    QHeaderView *rows = verticalHeader();
    // Fixed row heights keep a table of many thousand rows quick to lay out.
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultAlignment(Qt::AlignCenter);
    rows->setHighlightSections(true);
    connect(rows, &QHeaderView::sectionMoved, this, &TScoresGrid::RowHeaderSectionMoved);
}

void TScoresGrid::SetEditingOptions(bool enabled)
{
    EditingOn = enabled;
    verticalHeader()->setSectionsMovable(enabled);
    setEditTriggers(enabled ? QAbstractItemView::AllEditTriggers
                            : QAbstractItemView::NoEditTriggers);
    if (enabled) {
        OpenEditorOnCurrent();
    } else if (IsEditorOpen()) {
        // Every keystroke is already in the table; the editor just goes.
        if (QWidget *editor = Delegate->LastEditor())
            QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TScoresGrid::OpenEditorOnCurrent()
{
    if (!EditingOn || !isVisible() || IsEditorOpen())
        return;
    const QModelIndex current = currentIndex();
    if (current.isValid())
        edit(current);
}

void TScoresGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    // Enter or Escape closed it; the editor comes back once the key is done.
    if (EditingOn)
        QTimer::singleShot(0, this, &TScoresGrid::OpenEditorOnCurrent);
}

void TScoresGrid::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    OpenEditorOnCurrent();
}

void TScoresGrid::RowHeaderSectionMoved(int, int oldVisualIndex, int newVisualIndex)
{
    // The header only shows where the row went; the table itself moves the
    // row, so the header's own order goes back to first-to-last.
    QHeaderView *rows = verticalHeader();
    {
        const QSignalBlocker blocker(rows);
        rows->moveSection(newVisualIndex, oldVisualIndex);
    }
    emit RowDragged(oldVisualIndex, newVisualIndex);
}
