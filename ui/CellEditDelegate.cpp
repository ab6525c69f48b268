/*
 * Creates the table's cell editors and carries text both ways between editor and model. Each
 * keystroke goes through commitData, so the view calls setModelData, and the model's change comes
 * back through setEditorData.
 */
#include "CellEditDelegate.h"

#include <QLineEdit>

QWidget *TCellEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                         const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignCenter);
    // textEdited fires for typing but not for setText, so filling the editor does not commit.
    connect(editor, &QLineEdit::textEdited, this,
            [this, editor] { emit const_cast<TCellEditDelegate *>(this)->commitData(editor); });
    Editor = editor;
    return editor;
}

void TCellEditDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *lineEdit = qobject_cast<QLineEdit *>(editor);
    if (!lineEdit)
        return;
    const QString text = index.data(Qt::EditRole).toString();
    // The table echoes every keystroke back; leave the editor's cursor and
    // its "modified" mark alone when nothing new arrives.
    if (lineEdit->text() != text)
        lineEdit->setText(text);
}

void TCellEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                     const QModelIndex &index) const
{
    auto *lineEdit = qobject_cast<QLineEdit *>(editor);
    if (!lineEdit || !lineEdit->isModified())
        return;
    model->setData(index, lineEdit->text(), Qt::EditRole);
}

void TCellEditDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    // Forgets the editor only if it is the recorded one; a newer editor stays known.
    if (editor == Editor)
        Editor = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}
