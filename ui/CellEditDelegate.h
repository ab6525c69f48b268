// The cell editor of the score table: a centred line edit that hands every
// keystroke to the table at once, so a save or a shortcut never misses what
// is being typed. An editor the user did not type in writes nothing back.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class TCellEditDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

    // The editor that is open, until the view lets it go; the view has at
    // most one open.
    QWidget *OpenEditor() const { return Editor; }

private:
    mutable QPointer<QWidget> Editor;
};
