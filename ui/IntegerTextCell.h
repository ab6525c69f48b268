// A score or level-number cell of the score table. It holds free text, as the
// user typed it; a cell filled by a load holds the number instead and shows
// its decimal text, which keeps a large table small in memory.
#pragma once

#include <QString>
#include <QtGlobal>

class TIntegerTextCell
{
public:
    TIntegerTextCell() = default;
    static TIntegerTextCell FromValue(qint32 value)
    {
        TIntegerTextCell cell;
        cell.Value = value;
        cell.HoldsValue = true;
        return cell;
    }

    QString Text() const { return HoldsValue ? QString::number(Value) : Typed; }
    void SetText(QString text)
    {
        Typed = std::move(text);
        HoldsValue = false;
    }

private:
    QString Typed;
    qint32 Value = 0;
    bool HoldsValue = false;
};
