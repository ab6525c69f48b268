/*
 * Finds a command-line encoding name by case-sensitive linear search, returning a pointer into the
 * static table.
 */
#include "EncodingChoices.h"

#include <QLatin1StringView>

const TEncodingChoice *FindEncodingChoice(QStringView key)
{
    for (const TEncodingChoice &choice : EncodingChoices) {
        if (key == QLatin1StringView(choice.Key)) {
            return &choice;
        }
    }
    return nullptr;
}
