#pragma once
// The text of a database value as a combo box lists it: "NULL" for nothing, numbers with
// two decimals, the name of the type for values a list cannot show.
#include "Variant.h"

#include <QString>

QString VariantToText(const Variant& value);
