#include "ScoresGrid.h"

#include "CellEditDelegate.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <numeric>

namespace {
// The position column is never made narrower than this.
constexpr int MinPositionColumnWidth = 16;
} // namespace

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
    // The position column's right border is dragged on the row header.
    rows->viewport()->installEventFilter(this);
    rows->viewport()->setMouseTracking(true);

    // Every column can be resized by its border; a double-click on a border
    // fits the column to its contents (the view's own handler).
    QHeaderView *columns = horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setStretchLastSection(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(columns, &QHeaderView::sectionResized, this, &TScoresGrid::ColumnResized);
}

void TScoresGrid::SetDesignColumnWidths(const QList<int> &widths)
{
    const double sum = std::accumulate(widths.cbegin(), widths.cend(), 0.0);
    ColumnShares.clear();
    for (const int width : widths)
        ColumnShares.append(sum > 0 ? width / sum : 0.0);
    {
        const QSignalBlocker blocker(horizontalHeader());
        for (int column = 0; column < widths.size(); ++column)
            horizontalHeader()->resizeSection(column, widths.at(column));
    }
    FillWidth();
}

void TScoresGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    FillWidth();
}

void TScoresGrid::FillWidth()
{
    QHeaderView *columns = horizontalHeader();
    const int count = columns->count();
    const int total = viewport()->width();
    if (count == 0 || total <= 0 || FillingWidth)
        return;
    if (ColumnShares.size() != count)
        ColumnShares = QList<double>(count, 1.0 / count);
    // Each column ends where its running share of the width ends, so the
    // widths add up to the whole width exactly.
    FillingWidth = true;
    double share = 0;
    int left = 0;
    for (int column = 0; column < count; ++column) {
        share += ColumnShares.at(column);
        const int right = column == count - 1 ? total : int(share * total + 0.5);
        columns->resizeSection(column, std::max(0, right - left));
        left = right;
    }
    FillingWidth = false;
}

void TScoresGrid::ColumnResized(int logicalIndex, int, int newSize)
{
    QHeaderView *columns = horizontalHeader();
    const int count = columns->count();
    const int total = viewport()->width();
    if (FillingWidth || total <= 0 || logicalIndex < 0 || logicalIndex >= count)
        return;
    if (ColumnShares.size() != count)
        ColumnShares = QList<double>(count, 1.0 / count);

    // The columns right of the resized one give or take the difference, as
    // if the border between them were moved; for the last column, those on
    // its left do. The rest keep their widths.
    QList<int> widths(count);
    for (int column = 0; column < count; ++column)
        widths[column] = columns->sectionSize(column);
    const bool last = logicalIndex == count - 1;
    const int firstTaker = last ? 0 : logicalIndex + 1;
    const int endTakers = last ? logicalIndex : count;
    int keptWidth = 0;
    for (int column = 0; column < count; ++column) {
        if (column != logicalIndex && (column < firstTaker || column >= endTakers))
            keptWidth += widths.at(column);
    }
    const int takers = endTakers - firstTaker;
    const int minimum = columns->minimumSectionSize();
    const int room = total - keptWidth - takers * minimum;
    if (room < minimum) {
        FillWidth(); // too narrow to resize anything: the shares stay
        return;
    }
    const int wanted = std::clamp(newSize, minimum, room);
    const int takersWidth = total - keptWidth - wanted;
    double takersShare = 0;
    for (int column = firstTaker; column < endTakers; ++column)
        takersShare += ColumnShares.at(column);

    QList<double> shares(count);
    for (int column = 0; column < count; ++column)
        shares[column] = double(widths.at(column)) / total;
    shares[logicalIndex] = double(wanted) / total;
    for (int column = firstTaker; column < endTakers; ++column) {
        const double part = takersShare > 0 ? ColumnShares.at(column) / takersShare : 1.0 / takers;
        shares[column] = part * takersWidth / total;
    }
    ColumnShares = shares;
    FillWidth();
}

int TScoresGrid::PositionColumnWidth() const
{
    return verticalHeader()->width();
}

void TScoresGrid::SetPositionColumnWidth(int width)
{
    const int widest = std::max(MinPositionColumnWidth, this->width() / 2);
    verticalHeader()->setFixedWidth(std::clamp(width, MinPositionColumnWidth, widest));
    // The cells move over; the columns fill what is left.
    updateGeometries();
}

void TScoresGrid::FitPositionColumn()
{
    SetPositionColumnWidth(verticalHeader()->sizeHint().width());
}

bool TScoresGrid::OnPositionColumnBorder(int x) const
{
    const int grip = std::max(4, style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this));
    const int right = verticalHeader()->viewport()->width();
    return x >= right - grip && x <= right;
}

bool TScoresGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == verticalHeader()->viewport() && PositionBorderMouseEvent(event))
        return true;
    return QTableView::eventFilter(watched, event);
}

bool TScoresGrid::PositionBorderMouseEvent(QEvent *event)
{
    QWidget *rows = verticalHeader()->viewport();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const int x = mouse->position().toPoint().x();
        if (mouse->button() != Qt::LeftButton || !OnPositionColumnBorder(x))
            return false;
        if (event->type() == QEvent::MouseButtonDblClick) {
            FitPositionColumn();
            return true;
        }
        DraggingPositionBorder = true;
        DragStartX = int(mouse->globalPosition().x());
        DragStartWidth = PositionColumnWidth();
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (DraggingPositionBorder) {
            SetPositionColumnWidth(DragStartWidth + int(mouse->globalPosition().x()) - DragStartX);
            return true;
        }
        if (mouse->buttons() == Qt::NoButton) {
            if (OnPositionColumnBorder(mouse->position().toPoint().x()))
                rows->setCursor(Qt::SplitHCursor);
            else
                rows->unsetCursor();
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (!DraggingPositionBorder)
            return false;
        DraggingPositionBorder = false;
        return true;
    case QEvent::Leave:
        if (!DraggingPositionBorder)
            rows->unsetCursor();
        return false;
    default:
        return false;
    }
}

void TScoresGrid::SetEditingOptions(bool enabled)
{
    EditingOn = enabled;
    verticalHeader()->setSectionsMovable(enabled);
    setEditTriggers(enabled ? QAbstractItemView::AllEditTriggers
                            : QAbstractItemView::NoEditTriggers);
    if (enabled) {
        OpenEditorOnCurrent();
    } else if (QWidget *editor = Delegate->OpenEditor()) {
        // Every keystroke is already in the table; the editor just goes.
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool TScoresGrid::IsEditorOpen() const
{
    return Delegate->OpenEditor() != nullptr;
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
