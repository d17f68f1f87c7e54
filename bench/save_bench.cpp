// Save file benchmarks on a record shaped like a full save (every
// 1500-entry banner array filled, a full `summ`), reported at the end:
//   - one save (serialise the record, encrypt, envelope, atomic write
//     keeping the backup, flushes included) against a bare write + flush +
//     rename of the same number of bytes (target: at most 1.5x);
//   - the load at start-up: read, envelope, decrypt, parse the record and
//     push it into the live objects (target: under 5 ms).
#include <benchmark/benchmark.h>

#include "median_reporter.hpp"
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "catalogue/object_sprites.hpp"
#include "collection/collection.hpp"
#include "engine/bucks.hpp"
#include "engine/droplogic.hpp"
#include "persistence/new_savescript.hpp"
#include "platform/scene.hpp"
#include "platform/test_services.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw {
namespace {

constexpr size_t k_banners = 1500;
constexpr size_t k_items = 400;  // collection entries in `summ`

// A record with every field of a save, the banner arrays full, values as a
// long game leaves them.
Save full_record() {
    std::mt19937 rng(7);
    auto ints = [&](size_t n, int max) {
        std::vector<int32_t> v(n);
        for (int32_t& x : v) x = int32_t(rng() % unsigned(max + 1));
        return v;
    };
    auto bools = [&](size_t n) {
        std::vector<bool> v(n);
        for (size_t i = 0; i < n; ++i) v[i] = rng() % 2;
        return v;
    };
    Save r;
    r.countpulls = ints(k_banners, 400);
    r.fivestargrnt = ints(k_banners, 89);
    r.fourstargrnt = ints(k_banners, 9);
    r.weaponway = ints(k_banners, 2);
    r.toway = ints(k_banners, 2);
    r.selectway = bools(k_banners);
    r.fivestarff = bools(k_banners);
    r.fourstarff = bools(k_banners);
    r.fivestar_fortoday = 31;
    r.minigames_fortoday = 40;
    r.minigames_complete = 2;
    r.pulls_fortoday = 5120;
    r.n_year = 2024;
    r.n_month = 3;
    r.n_day = 5;
    r.uid = "UID: 700123456";
    r.usersbannerunlock = true;
    r.FutureBanners = true;
    r.fivestarcount = ints(k_banners, 89);
    r.totalscore = 9375;
    r.surp = true;
    r.tg_totalscore = 4410;
    r.fogl_totalscore = 880;
    r.fogl_record = 14;
    r.fifgl_totalscore = 12000;
    r.fifgl_surp = true;
    r.fifgl_record = 377;
    r.gleamstones = 123456;
    r.molwish = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{37, 12});
    r.summ = ints(k_items, 40);
    r.gleamstonesfromminigames = 99000;
    r.countminigames = 61;
    r.othergleamsource = 48000;
    r.bonusgleam = 3;
    return r;
}

// The save store on a scene of the live objects it loads into.
struct Fixture {
    Fixture() {
        SceneObject& o = scene.create("SaveStore");
        store = &o.add_component<new_savescript>(*services.files);
        store->aesEncrypt = &o.add_component<AES>(build_save_key(), build_save_iv());
        SceneObject& systems = scene.create("Systems");
        store->bucks = &systems.add_component<bucks>();
        store->dl = &systems.add_component<droplogic>();
        store->wish = &systems.add_component<wish>();
        store->mau = &systems.add_component<menuandui>();
        store->collects = &systems.add_component<Collection>();
        for (size_t i = 0; i < k_items; ++i) {
            SceneObject& item = scene.create("Item" + std::to_string(i));
            item.add_component<ObjectSprites>();
            store->collects->collect.push_back(&item);
        }
        store->sv = full_record();
        content = SaveCodec(*store->aesEncrypt).encode(store->sv.to_json());
    }
    TestServices services;
    Scene scene{services.services()};
    new_savescript* store = nullptr;
    std::string content;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The least a crash-safe replacement can do with the same bytes.
bool bare_write_flush_rename(const std::string& bytes, const std::filesystem::path& tmp,
                             const std::filesystem::path& path) {
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written && ::rename(tmp.c_str(), path.c_str()) == 0;
}

// One save as the game makes it: the whole record serialised, encrypted
// and written; the store logs nothing when it goes to the background.
bool write_save(Fixture& f) {
    const size_t lines = f.services.log.lines().size();
    f.store->on_application_pause(true);
    return f.services.log.lines().size() == lines && std::filesystem::file_size(f.store->path) == f.content.size();
}

// Flush times on a shared disk drift by more than the difference measured,
// so each iteration times one of each, taking turns at going first.
void BM_SaveAgainstBare(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    Fixture& f = fixture();
    const auto path = f.services.files->data_path("bare");
    const auto tmp = f.services.files->data_path("bare.tmp");
    clock::duration save{}, bare{};
    bool save_first = true;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            const auto start = clock::now();
            const bool ok = (turn == 0) == save_first ? write_save(f) : bare_write_flush_rename(f.content, tmp, path);
            ((turn == 0) == save_first ? save : bare) += clock::now() - start;
            if (!ok) state.SkipWithError("a write failed");
        }
        save_first = !save_first;
    }
    const double n = double(state.iterations());
    state.counters["save_ms"] = std::chrono::duration<double, std::milli>(save).count() / n;
    state.counters["bare_ms"] = std::chrono::duration<double, std::milli>(bare).count() / n;
    state.counters["ratio"] = double(save.count()) / double(bare.count());
}

void BM_Load(benchmark::State& state) {
    Fixture& f = fixture();
    if (!write_save(f)) state.SkipWithError("the save failed");
    for (auto _ : state) {
        f.store->awake();
        if (f.store->read_outcome().kind != SaveReadOutcome::Kind::Loaded) state.SkipWithError("the load failed");
        benchmark::DoNotOptimize(f.store->dl->countpulls[7]);
    }
}

}  // namespace
}  // namespace gw

int main(int argc, char** argv) {
    using namespace gw;
    benchmark::RegisterBenchmark("save_against_bare", BM_SaveAgainstBare)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("load", BM_Load)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const Fixture& f = fixture();
    std::printf("\nrecord %zu bytes of JSON, save file %zu bytes\n", f.store->sv.to_json().size(), f.content.size());
    if (const auto* save = reporter.find("save_against_bare/real_time"))
        std::printf("  save %.3f ms / bare write + flush + rename %.3f ms: %.2fx (target <= 1.5x)\n",
                    save->counter("save_ms"), save->counter("bare_ms"), save->counter("ratio"));
    if (const auto* load = reporter.find("load/real_time"))
        std::printf("  load: %.3f ms (target < 5 ms)\n", load->real_ns / 1e6);
    benchmark::Shutdown();
    return 0;
}
