#pragma once
// Rounds a value to `decimals` places the way the program always has: the absolute value
// is formatted with "%.<n>f" (C locale, whatever the user's locale is), the text is read
// back as whole part plus fraction, and the sign is put back afterwards, so negative
// values round like positive ones and a negative value that rounds to zero gives -0.0.
double RoundValue(int decimals, double value);
