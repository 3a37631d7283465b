#pragma once
// The numbered settings, operations, type codes and result codes of the cloud storage
// clients, in one table. The callers address the clients by these numbers; each number
// has one named method on TableClient, BlobClient or TextEncoder, given beside it.
//
// Every write and operation returns 0 (StorageError::Ok) on success or a non-zero code;
// the client's lastErrorText() then says what failed.

namespace fcs::storage {

// Table client settings (TableClient).
enum class TableSetting : int {
    AccessKey = 1,          // write  setAccessKey(key)               base64 account key
    AccountName = 2,        // write  setAccountName(name)
    EntityCount = 4,        // read   entityCount()                   entities of the last result
    EntityIndex = 6,        // write  setEntityIndex(i)               current entity within that result
    PartitionKey = 8,       // read   partitionKey()                  of the current entity
    PropertyCount = 9,      // read   propertyCount()                 of the current entity
    PropertyName = 10,      // read   propertyName(i)
    PropertyValue = 12,     // read   propertyValue(i, bytes)         value bytes (UTF-8) or an error code
    RowKey = 13,            // read   rowKey()                        of the current entity
    NextPartitionKey = 25,  // read   nextPartitionKey()              continuation of the last query
    NextRowKey = 26,        // read   nextRowKey()                    continuation of the last query
    TableName = 47,         // write  setTableName(name)              table of the following operations
    UseHttps = 53,          // write, read  setUseHttps(on) / useHttps()   1 HTTPS, 0 plain HTTP (loopback only)
};

// Table client operations (TableClient).
enum class TableOperation : int {
    AddProperty = 2,        // addProperty(name, type, value)        property for the next update
    Configure = 3,          // configure("QueryString=$filter=...")  filter of the next query
    DeleteEntity = 5,       // deleteEntity(partitionKey, rowKey)
    GetEntity = 8,          // getEntity(partitionKey, rowKey)       becomes the current entity
    InsertEntity = 9,       // insertEntity(partitionKey, rowKey)    an entity with the added properties
    QueryEntities = 11,     // queryEntities()                       one page, entity 0 current
    ListTables = 12,        // listTables()                          onTableListed(name) per table
    Reset = 14,             // reset()                               forget the account and all state
    UpdateEntity = 16,      // updateEntity()                        merge the added properties
    InsertOrMergeEntity = 17, // insertOrMergeEntity(partitionKey, rowKey)  the entity made or merged
                            //                                        with the added properties
    QueryAllEntities = 18,  // queryAllEntities()                     every page, entity 0 current
};

// Type codes of TableOperation::AddProperty, and of propertyType(i): every property type of
// the table service, each with the value text the client reads and writes. A property read
// is written back with its own type code and value text unchanged.
enum class PropertyType : int {
    Binary = 0,             // the bytes in base64, as the service gives them ("AAEC/w==")
    Boolean = 1,            // "true" or "false"
    DateTime = 2,           // "%04d-%02d-%02dT%02d:%02d:%02dZ" (UTC), or with a fraction of
                            // a second as the service keeps it ("...:05.1234567Z")
    Double = 3,             // decimal number, C locale ("12.5"), or "NaN", "Infinity", "-Infinity"
    Guid = 4,               // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", hexadecimal digits
    Int32 = 5,              // decimal 32-bit signed integer ("-7")
    Int64 = 6,              // decimal 64-bit signed integer ("-9007199254740993")
    String = 7,             // any text
};

// Blob client settings and operations (BlobClient).
enum class BlobSetting : int {
    AccessKey = 1,          // write  setAccessKey(key)
    AccountName = 3,        // write  setAccountName(name)
    Container = 26,         // write  setContainer(name)
    LocalFile = 43,         // write  setLocalFile(path)              source of uploads, target of downloads
    OverwriteLocalFile = 50,// write  setOverwriteLocalFile(on)       a download may replace an existing file
    UseHttps = 72,          // write  setUseHttps(on)                 copied from the table client's setting 53
};

enum class BlobOperation : int {
    Upload = 6,             // upload(blobName)                       the local file becomes that block blob
    Delete = 10,            // deleteBlob(blobName)
    Download = 13,          // download(blobName)                     the blob is written to the local file
    Reset = 24,             // reset()                                forget the account and all state
};

// Text encoder settings, operations and formats (TextEncoder).
enum class EncoderSetting : int {
    PlainBytes = 1,         // write, read  setPlain(bytes) / plain()
    EncodedBytes = 3,       // write, read  setEncoded(bytes) / encoded()
    Format = 7,             // write  setFormat(format)
};

enum class EncoderOperation : int {
    Decode = 3,             // decode()   encoded -> plain
    Encode = 4,             // encode()   plain -> encoded
};

enum class EncoderFormat : int {
    EscapedBytes = 9,           // bytes outside printable ASCII and & < > " ' % / \ # ? as "&HH;"
    PercentEncoding = 11,       // every byte but A-Z a-z 0-9 - . _ ~ as "%XX"
};

// Result codes of every write and operation. HTTP failures return the HTTP status code
// itself (400 to 599); the others are the client's own.
namespace StorageError {
enum : int {
    Ok = 0,
    NotConfigured = 1001,       // no account name or access key, or no table / container
    InvalidArgument = 1002,     // a name, key, index, type code or value the client refuses
    ConnectionFailed = 1003,    // the endpoint could not be reached or the transfer broke off
    TimedOut = 1004,            // connect (3 s), stall (15 s) or operation time-out, or the owner's deadline
    LocalFileFailed = 1005,     // the local file could not be read or written
    BadResponse = 1006,         // the service answered something the client cannot read
    InsecureEndpoint = 1007,    // plain HTTP asked for an endpoint that is not on this computer
    NoCurrentEntity = 1008,     // the last result holds no entity to read or write
    FileExists = 1009,          // download: the local file exists and overwriting is off
    UnknownFormat = 1010,       // encoder: format other than 9 and 11
    NotDecodable = 1011,        // encoder: the encoded bytes are not of the format
};
} // namespace StorageError

} // namespace fcs::storage
