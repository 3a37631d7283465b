#pragma once
// Conversions between the records and texts of the public interface (BrumoKeyRecords.h:
// std::u16string, BrumoKey::DateTime) and the library's own (QString, QDateTime). Every
// field is carried over; a date that is not valid on one side is not valid on the other.
#include "BrumoKeyRecords.h"
#include "ApplicationRecord.h"
#include "OfferRecords.h"
#include "ReferenceRecords.h"

#include <QDateTime>
#include <QString>
#include <string>
#include <string_view>

QString FromPublic(std::u16string_view text);
std::u16string ToPublic(const QString& text);

// Local time on both sides.
QDateTime FromPublic(const BrumoKey::DateTime& time);
BrumoKey::DateTime ToPublic(const QDateTime& time);

RemoteOfferRecord FromPublic(const BrumoKey::RemoteOfferRecord& record);
BrumoKey::RemoteOfferRecord ToPublic(const RemoteOfferRecord& record);
OfferStatusRecord FromPublic(const BrumoKey::OfferStatusRecord& record);
AdditionalCustomerRecord FromPublic(const BrumoKey::AdditionalCustomerRecord& record);
BrumoKey::AdditionalCustomerRecord ToPublic(const AdditionalCustomerRecord& record);
CurrencyRecord FromPublic(const BrumoKey::CurrencyRecord& record);
BrumoKey::CurrencyRecord ToPublic(const CurrencyRecord& record);
DealerRecord FromPublic(const BrumoKey::DealerRecord& record);
BrumoKey::DealerRecord ToPublic(const DealerRecord& record);
BranchRecord FromPublic(const BrumoKey::BranchRecord& record);
BrumoKey::BranchRecord ToPublic(const BranchRecord& record);
MessageRecord FromPublic(const BrumoKey::MessageRecord& record);
BrumoKey::MessageRecord ToPublic(const MessageRecord& record);
ApplicationRecord FromPublic(const BrumoKey::ApplicationRecord& record);
