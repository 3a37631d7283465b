/*
 * Converts texts, times and whole records between the public BrumoKey types and the library's Qt
 * types. Each record type has one field list, a template that does not depend on the direction;
 * Converted makes the target and runs the list over it, and the Assign overloads pick the
 * conversion field by field. The FromPublic and ToPublic overloads are the entry points. No state
 * is kept between calls, and texts are copied, so a converted text does not depend on the lifetime
 * of its source.
 */
#include "PublicRecords.h"

namespace {

// One field carried over, by its type on each side.
void Assign(QString& to, const std::u16string& from) { to = FromPublic(from); }
void Assign(std::u16string& to, const QString& from) { to = ToPublic(from); }
void Assign(QDateTime& to, const BrumoKey::DateTime& from) { to = FromPublic(from); }
void Assign(BrumoKey::DateTime& to, const QDateTime& from) { to = ToPublic(from); }
// One type parameter serves both sides, so a field that is int on one side and short on the other
// fails to compile instead of being narrowed silently.
template <typename Number>
void Assign(Number& to, const Number& from) { to = from; }

// The field lists, one per record, for either direction: the two sides name their fields
// alike.
template <typename To, typename From>
void CopyOffer(To& to, const From& from)
{
    // A field left out of this list still compiles but is not carried over. ReadInto converts the
    // caller's record to the library's and back, so after a successful read such a field would
    // lose even the caller's value. A new field belongs in both structs and here.
    Assign(to.rowKey, from.rowKey);
    Assign(to.customer, from.customer);
    Assign(to.reference, from.reference);
    Assign(to.revision, from.revision);
    Assign(to.blobName, from.blobName);
    Assign(to.spareText, from.spareText);
    Assign(to.year, from.year);
    Assign(to.offerNumber, from.offerNumber);
    Assign(to.offerId, from.offerId);
    Assign(to.code, from.code);
    Assign(to.userNumber, from.userNumber);
    // The date and its text travel as two independent fields; nothing here derives one from the
    // other.
    Assign(to.offerDate, from.offerDate);
    Assign(to.offerDateText, from.offerDateText);
    Assign(to.total, from.total);
    Assign(to.machineCount, from.machineCount);
    Assign(to.orderState, from.orderState);
    Assign(to.shared, from.shared);
    Assign(to.offerNumberText, from.offerNumberText);
    Assign(to.workState, from.workState);
    Assign(to.extraCharges, from.extraCharges);
}

template <typename To, typename From>
void CopyStatus(To& to, const From& from)
{
    Assign(to.keyText, from.keyText);
    Assign(to.customer, from.customer);
    Assign(to.reference, from.reference);
    Assign(to.userName, from.userName);
    Assign(to.message, from.message);
    Assign(to.uniqueId, from.uniqueId);
    Assign(to.userId, from.userId);
    Assign(to.status, from.status);
    // The key crosses twice, as keyText and as keyNumber, and the two are not compared here.
    Assign(to.keyNumber, from.keyNumber);
}

template <typename To, typename From>
void CopyCustomer(To& to, const From& from)
{
    Assign(to.rowKey, from.rowKey);
    Assign(to.customerName, from.customerName);
}

template <typename To, typename From>
void CopyCurrency(To& to, const From& from)
{
    Assign(to.key, from.key);
    Assign(to.currencyId, from.currencyId);
    Assign(to.symbol, from.symbol);
    Assign(to.exchangeRate, from.exchangeRate);
    Assign(to.name, from.name);
    Assign(to.description, from.description);
}

template <typename To, typename From>
void CopyDealer(To& to, const From& from)
{
    Assign(to.key, from.key);
    Assign(to.name, from.name);
    Assign(to.mdp, from.mdp);
    Assign(to.upliftJob, from.upliftJob);
    Assign(to.upliftStock, from.upliftStock);
    Assign(to.upliftCage, from.upliftCage);
    Assign(to.jobCost, from.jobCost);
    Assign(to.profit, from.profit);
    Assign(to.password, from.password);
    Assign(to.dealerType, from.dealerType);
}

template <typename To, typename From>
void CopyBranch(To& to, const From& from)
{
    Assign(to.key, from.key);
    Assign(to.customer, from.customer);
    Assign(to.surname, from.surname);
    Assign(to.firstName, from.firstName);
    Assign(to.company, from.company);
    Assign(to.profession, from.profession);
    Assign(to.street, from.street);
    Assign(to.telephone, from.telephone);
    Assign(to.postcode, from.postcode);
    Assign(to.mobile, from.mobile);
    Assign(to.town, from.town);
    Assign(to.province, from.province);
    Assign(to.fax, from.fax);
    Assign(to.email, from.email);
    Assign(to.country, from.country);
    Assign(to.branchNumber, from.branchNumber);
    Assign(to.branchCode, from.branchCode);
    Assign(to.distributorId, from.distributorId);
    Assign(to.kFactor, from.kFactor);
    Assign(to.discount, from.discount);
}

template <typename To, typename From>
void CopyMessage(To& to, const From& from)
{
    Assign(to.key, from.key);
    Assign(to.header, from.header);
    Assign(to.message, from.message);
    Assign(to.date, from.date);
    Assign(to.ready, from.ready);
    Assign(to.userId, from.userId);
    Assign(to.agencyCode, from.agencyCode);
    Assign(to.type, from.type);
    Assign(to.guid, from.guid);
}

template <typename To, typename From>
void CopyApplication(To& to, const From& from)
{
    // The lists rely on equal member names in both structs, so a rename must be made on both sides
    // and here.
    Assign(to.Version, from.Version);
    Assign(to.VersionDBMac, from.VersionDBMac);
    Assign(to.VersionDBPrz, from.VersionDBPrz);
    Assign(to.exever, from.exever);
    Assign(to.VersionSetup, from.VersionSetup);
    Assign(to.urlSetup, from.urlSetup);
    Assign(to.VersionValuta, from.VersionValuta);
    Assign(to.TipoCloud, from.TipoCloud);
    Assign(to.ContatoreUnivoco, from.ContatoreUnivoco);
}

// A record converted by its field list.
template <typename To, typename From, typename Copy>
To Converted(const From& from, Copy copy)
{
    // The target starts as its own member initialisers leave it; only what the field list assigns
    // changes.
    To to;
    copy(to, from);
    return to;
}

} // namespace

QString FromPublic(std::u16string_view text)
{
    // The length is passed along because a view need not end in a null character; a null inside
    // the text is kept too.
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

std::u16string ToPublic(const QString& text)
{
    // Both sides count UTF-16 code units, so the size carries over unchanged: an emoji outside the
    // basic plane counts as 2 in each. The cast only bridges two 16-bit unsigned types.
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
}

QDateTime FromPublic(const BrumoKey::DateTime& time)
{
    // The flag decides alone: when it is false the other fields are not looked at.
    if (!time.valid)
        return QDateTime();
    // The parts are taken as local time, matching ToPublic. Parts that form no real date, such as
    // 30 February, give an invalid QDateTime even with the flag set.
    return QDateTime(QDate(time.year, time.month, time.day), QTime(time.hour, time.minute, time.second));
}

BrumoKey::DateTime ToPublic(const QDateTime& time)
{
    BrumoKey::DateTime result;
    if (!time.isValid())
        return result;
    // Converted before the parts are read, because the shift can change the date: 23:30 UTC on 31
    // December is 00:30 on 1 January of the next year where local time is one hour ahead.
    const QDateTime local = time.toLocalTime();
    result.year = local.date().year();
    result.month = local.date().month();
    result.day = local.date().day();
    result.hour = local.time().hour();
    result.minute = local.time().minute();
    // Milliseconds are not carried over: 10:15:30.750 goes out as 10:15:30.
    result.second = local.time().second();
    result.valid = true;
    return result;
}

RemoteOfferRecord FromPublic(const BrumoKey::RemoteOfferRecord& record)
{
    // The unqualified name is the library's record, the BrumoKey:: one the public record. The
    // generic lambda is needed because the bare name of a function template cannot be passed to a
    // deduced parameter; inside it the compiler takes CopyOffer's types from the arguments.
    return Converted<RemoteOfferRecord>(record, [](auto& to, const auto& from) { CopyOffer(to, from); });
}

BrumoKey::RemoteOfferRecord ToPublic(const RemoteOfferRecord& record)
{
    // The same list with the public record as target. The result is a new record, so it holds
    // nothing of an earlier public one beyond what went through the library's record.
    return Converted<BrumoKey::RemoteOfferRecord>(record, [](auto& to, const auto& from) { CopyOffer(to, from); });
}

OfferStatusRecord FromPublic(const BrumoKey::OfferStatusRecord& record)
{
    return Converted<OfferStatusRecord>(record, [](auto& to, const auto& from) { CopyStatus(to, from); });
}

AdditionalCustomerRecord FromPublic(const BrumoKey::AdditionalCustomerRecord& record)
{
    return Converted<AdditionalCustomerRecord>(record, [](auto& to, const auto& from) { CopyCustomer(to, from); });
}

BrumoKey::AdditionalCustomerRecord ToPublic(const AdditionalCustomerRecord& record)
{
    return Converted<BrumoKey::AdditionalCustomerRecord>(record,
                                                         [](auto& to, const auto& from) { CopyCustomer(to, from); });
}

CurrencyRecord FromPublic(const BrumoKey::CurrencyRecord& record)
{
    return Converted<CurrencyRecord>(record, [](auto& to, const auto& from) { CopyCurrency(to, from); });
}

BrumoKey::CurrencyRecord ToPublic(const CurrencyRecord& record)
{
    return Converted<BrumoKey::CurrencyRecord>(record, [](auto& to, const auto& from) { CopyCurrency(to, from); });
}

DealerRecord FromPublic(const BrumoKey::DealerRecord& record)
{
    // The overloads differ by argument type alone, which lets ReadInto convert whichever record it
    // is given without naming its type.
    return Converted<DealerRecord>(record, [](auto& to, const auto& from) { CopyDealer(to, from); });
}

BrumoKey::DealerRecord ToPublic(const DealerRecord& record)
{
    return Converted<BrumoKey::DealerRecord>(record, [](auto& to, const auto& from) { CopyDealer(to, from); });
}

BranchRecord FromPublic(const BrumoKey::BranchRecord& record)
{
    return Converted<BranchRecord>(record, [](auto& to, const auto& from) { CopyBranch(to, from); });
}

BrumoKey::BranchRecord ToPublic(const BranchRecord& record)
{
    return Converted<BrumoKey::BranchRecord>(record, [](auto& to, const auto& from) { CopyBranch(to, from); });
}

MessageRecord FromPublic(const BrumoKey::MessageRecord& record)
{
    return Converted<MessageRecord>(record, [](auto& to, const auto& from) { CopyMessage(to, from); });
}

BrumoKey::MessageRecord ToPublic(const MessageRecord& record)
{
    return Converted<BrumoKey::MessageRecord>(record, [](auto& to, const auto& from) { CopyMessage(to, from); });
}

ApplicationRecord FromPublic(const BrumoKey::ApplicationRecord& record)
{
    // The target type is named and the source type deduced; a field list of another record fails
    // to compile where the member names differ.
    return Converted<ApplicationRecord>(record, [](auto& to, const auto& from) { CopyApplication(to, from); });
}
