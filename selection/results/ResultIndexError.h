#pragma once
// The error of a result row whose record index lies outside the document's result lists
// (the grids no longer match the lists): the operation stops, nothing is changed.
void ShowResultIndexError(int index);
