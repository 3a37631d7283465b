// The two entries of the coil-calculation library.
#include "CalcdllVUNA.h"

#include "CoilCalculation.h"
#include "InputValidation.h"
#include "OutputRecord.h"
#include "SelfCheck.h"

namespace {

bool tablesReady()
{
    static const bool ready = coilcalc::libraryTablesAreSound();
    return ready;
}

} // namespace

extern "C" int32_t InitCoilVUNA(void)
{
    return tablesReady() ? 1 : 0;
}

extern "C" int32_t CalculateCoil(const double* input, CoilValue* output, void* /*scratch*/)
{
    if (!output)
        return 0;
    if (!input || !tablesReady()) {
        coilcalc::writeFailure(output, coilcalc::UnknownError);
        return 0;
    }
    try {
        const coilcalc::ValidatedInput validated = coilcalc::validateInput(input);
        if (validated.error != coilcalc::Ok) {
            coilcalc::writeFailure(output, validated.error);
            return 0;
        }
        const coilcalc::CoilResult result = coilcalc::calculateCoil(validated.value);
        if (result.error != coilcalc::Ok) {
            coilcalc::writeFailure(output, result.error);
            return 0;
        }
        coilcalc::writeResult(output, result, validated.value.coil.rows);
        return 1;
    } catch (...) {
        coilcalc::writeFailure(output, coilcalc::UnknownError);
        return 0;
    }
}
