// The library's table queries against the storage emulator (scripts/storage-emulator start
// prints the environment it needs), each beside what the storage client alone takes:
//   statistics over 2,000 offers (two pages) and 1,200 users  vs  the same paged queries;
//   a search over 2,000 offers (every page), and reading them all with ReadRemoteOfferAt;
//   the list of 300 branches  vs  the same query and 300 reads by key.
// A program, not a test: run build/bin/cloud_tables_benchmark.
#include "CloudConfigFiles.h"
#include "CloudEmulator.h"
#include "CloudPassPhrase.h"
#include "LibraryFixture.h"
#include "Project1.h"
#include "RecordingServices.h"
#include "TableConventions.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace fcs::test;

namespace {

// The table service returns at most 1,000 entities per query, so 2,000 offers and 1,200 users each
// need a further request, while 300 branches fit in one.
constexpr int kOffers = 2000;
constexpr int kUsers = 1200;
constexpr int kBranches = 300;

// The library on the emulator, with its offers and users in a partition of their own.
struct Fixture {
    Fixture()
    {
        const EmulatorEndpoints endpoints = EmulatorFromEnvironment();
        if (!endpoints.available())
            throw std::runtime_error("no storage emulator: FCS_TEST_TABLE_ENDPOINT / FCS_TEST_BLOB_ENDPOINT unset");
        fw::services().setOnline(std::make_unique<FixedOnline>(true));
        EmulatorTables tables(endpoints.table);
        tables.ensureTable(kRemoteOffersTable);
        tables.ensureTable("USERS");
        tables.ensureTable("BRANCHES");
        workspace.writeFile("azure.cfg",
                            EncipherCloudConfig(QByteArray(kEmulatorAccount) + "\r\n" + kEmulatorKey + "\r\n\r\n",
                                                kDefaultCloudPassPhrase));
        library = std::make_unique<CProject1>(LibraryEndpoints{endpoints.table, endpoints.blob});
        library->InitC(QString());
        // Must be set before Fill, which uses it as the partition key. Process 123456 gets the id
        // 7723456, which keeps its rows apart from those of a process with another id.
        cloud().m_strAppId = QStringLiteral("77") + QString::number(QCoreApplication::applicationPid() % 100000);
        // Number 7 gives the key BM1200001202100000070000001. The padding keeps the keys equally
        // long, and their common start BM12 is what the search benchmarks ask for.
        Fill(tables, kRemoteOffersTable, kOffers, [](int n) { return QString::asprintf("BM120000120210%06d0000001", n); },
             true);
        Fill(tables, "USERS", kUsers, [](int n) { return QString::asprintf("U%05d", n); }, false);
        Fill(tables, "BRANCHES", kBranches, [](int n) { return QString::asprintf("BRAN%05d", n); }, false);
        // The service stamps the rows itself as they are written. A day on either side takes them
        // all in, even when its clock differs a little from this one.
        from = QDateTime::currentDateTime().addDays(-1);
        to = QDateTime::currentDateTime().addDays(1);
        raw = std::make_unique<EmulatorTables>(endpoints.table);
    }

    template <typename KeyOf>
    void Fill(EmulatorTables& tables, const QString& table, int count, KeyOf keyOf, bool withTotal)
    {
        tables.setTableName(table);
        for (int n = 0; n < count; ++n) {
            tables.insertEntity(cloud().m_strAppId, keyOf(n));
            tables.addProperty("cliente", fcs::storage::PropertyType::String, "Cliente");
            if (withTotal)
                tables.addProperty("totale", fcs::storage::PropertyType::Double, "12.5");
            tables.updateEntity();
        }
    }

    CLibraryCloudManager& cloud() { return library->Cloud(); }

    // Every page of the filter's query with the storage client alone; the rows counted.
    int RawPagedQuery(const QString& table, const QString& filter)
    {
        raw->setTableName(table);
        raw->configure(FilterSetting(filter));
        int rows = 0;
        // The first request carries no continuation. Either continuation key alone means that more
        // rows follow, so both must be empty before the loop ends; entityCount() covers just the
        // current page, hence the sum, such as 1,000 + 200 for the users.
        do {
            raw->queryEntities();
            rows += raw->entityCount();
        } while (!raw->nextPartitionKey().isEmpty() || !raw->nextRowKey().isEmpty());
        return rows;
    }

    // Declared first and so destroyed last: the library goes before the folder that holds its
    // configuration.
    TempWorkspace workspace;
    std::unique_ptr<CProject1> library;
    std::unique_ptr<EmulatorTables> raw;
    QDateTime from;
    QDateTime to;
};

Fixture& Shared()
{
    // Built on the first call and then shared, as filling the tables takes thousands of requests.
    // The benchmarks call Shared() ahead of their timed loops, so that the filling is not
    // measured.
    static Fixture fixture;
    return fixture;
}

void Statistics(benchmark::State& state)
{
    Fixture& f = Shared();
    int offers = 0, total = 0, users = 0;
    for (auto _ : state) {
        if (!f.cloud().GetRemoteOfferStatistics(f.from, f.to, QString(), offers, total, users) || offers != kOffers
            || users != kUsers)
            state.SkipWithError("statistics failed");
    }
}

void StatisticsQueriesAlone(benchmark::State& state)
{
    Fixture& f = Shared();
    // Both tables use the application id as partition key, so one filter serves both. Converting
    // to UTC makes Qt::ISODate end the time with Z, which keeps the local time zone out of the
    // comparison with the service's timestamps.
    const QString filter = QStringLiteral("PartitionKey eq '%1' and Timestamp ge datetime'%2' and Timestamp le datetime'%3'")
                               .arg(f.cloud().m_strAppId, f.from.toUTC().toString(Qt::ISODate),
                                    f.to.toUTC().toString(Qt::ISODate));
    for (auto _ : state) {
        if (f.RawPagedQuery(kRemoteOffersTable, filter) != kOffers || f.RawPagedQuery("USERS", filter) != kUsers)
            state.SkipWithError("query failed");
    }
}

void SearchQuery(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state) {
        if (f.cloud().SearchRemoteOffers("BM12", 1, -1, false, 0, QString(), QString(), 1) != kOffers)
            state.SkipWithError("search failed");
    }
}

void ReadSearchResultAtIndex(benchmark::State& state)
{
    Fixture& f = Shared();
    // Searches once, outside the timed loop, so only the reads by index are measured. One
    // iteration is 2,000 reads: a reported 20 ms means 10 microseconds for each.
    if (f.cloud().SearchRemoteOffers("BM12", 1, -1, false, 0, QString(), QString(), 1) != kOffers)
        state.SkipWithError("search failed");
    RemoteOfferRecord record;
    for (auto _ : state) {
        for (int n = 0; n < kOffers; ++n)
            f.cloud().ReadRemoteOfferAt(n, record);
        // Makes the compiler treat the record as used, so that the reads cannot be dropped as
        // having no effect.
        benchmark::DoNotOptimize(record);
    }
}

void BranchList(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state) {
        // Made anew in each iteration, so the size check sees only this call's rows.
        std::vector<BranchRecord> list;
        if (f.cloud().ListBranches(&list) != 0 || list.size() != size_t(kBranches))
            state.SkipWithError("list failed");
    }
}

void BranchQueryAndReadsAlone(benchmark::State& state)
{
    Fixture& f = Shared();
    // A client of its own for the reads by key, so that they leave alone the page in raw that the
    // inner loop walks.
    EmulatorTables reader(EmulatorFromEnvironment().table);
    reader.setTableName("BRANCHES");
    const QString filter = QStringLiteral("PartitionKey eq '%1'").arg(f.cloud().m_strAppId);
    for (auto _ : state) {
        if (f.RawPagedQuery("BRANCHES", filter) != kBranches)
            state.SkipWithError("query failed");
        // raw holds the last page it fetched. That is the whole list only while the branches fit
        // in one page; with more than 1,000 this loop would read just the remainder.
        for (int n = 0; n < f.raw->entityCount(); ++n) {
            f.raw->setEntityIndex(n);
            reader.getEntity(f.cloud().m_strAppId, f.raw->rowKey());
        }
    }
}

BENCHMARK(Statistics)->Unit(benchmark::kMillisecond);
BENCHMARK(StatisticsQueriesAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSearchResultAtIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BranchList)->Unit(benchmark::kMillisecond);
BENCHMARK(BranchQueryAndReadsAlone)->Unit(benchmark::kMillisecond);

} // namespace
