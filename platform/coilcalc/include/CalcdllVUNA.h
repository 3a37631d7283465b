/*
 * CalcdllVUNA: the coil-calculation library.
 *
 * Two entries: InitCoilVUNA builds and checks the library's tables, CalculateCoil computes
 * one water coil at one operating point. The tagged value below is the one value type of
 * the whole system (16 bytes: a 16-bit type tag, six bytes of padding, eight value bytes).
 */
#ifndef CALCDLL_VUNA_H
#define CALCDLL_VUNA_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Type tags of the tagged value. */
enum {
    VT_EMPTY = 0,   /* nothing: eight zero bytes */
    VT_NULL = 1,    /* a database NULL */
    VT_I2 = 2,      /* 16-bit integer */
    VT_I4 = 3,      /* 32-bit integer */
    VT_R4 = 4,      /* float */
    VT_R8 = 5,      /* double */
    VT_CY = 6,      /* currency: 64-bit integer, 4 decimals */
    VT_DATE = 7,    /* days since 1899-12-30 as a double */
    VT_BSTR = 8,    /* text: the value bytes hold a pointer owned by the C++ wrapper */
    VT_ERROR = 10,  /* error code in scode */
    VT_BOOL = 11,   /* 16-bit boolean, -1 true, 0 false */
    VT_UI1 = 17     /* unsigned byte */
};

/* Error code of a missing value (tag VT_ERROR). */
#define CV_PARAM_NOT_FOUND ((int32_t)0x80020004)

typedef struct CoilValue {
    uint16_t vt;
    uint16_t reserved1;
    uint16_t reserved2;
    uint16_t reserved3;
    union {
        double dblVal;
        int32_t lVal;
        int16_t iVal;
        float fltVal;
        int64_t cyVal;
        double date;
        int16_t boolVal;
        uint8_t bVal;
        int32_t scode;
        void* pointer;
        uint64_t bits;
    };
} CoilValue;

#define CALCDLL_EXPORT __attribute__((visibility("default")))

/* Builds the property and geometry tables and checks them. Non-zero when ready. */
CALCDLL_EXPORT int32_t InitCoilVUNA(void);

/* Calculates one coil at one operating point.
 * input:   100 doubles (see the input table below);
 * output:  100 tagged values, every one written on every call;
 * scratch: an 8-byte value the library may use; the caller never reads it.
 * Returns non-zero on success; on failure output[24] holds the error code. */
CALCDLL_EXPORT int32_t CalculateCoil(const double* input, CoilValue* output, void* scratch);

#ifdef __cplusplus
}
static_assert(sizeof(CoilValue) == 16, "tagged value is 16 bytes");
static_assert(__builtin_offsetof(CoilValue, dblVal) == 8, "value bytes start at offset 8");
#endif

#endif
