/*
 * Compares the five-stars a save holds with the number its wishes would be expected to bring.
 * from_content turns each banner's five-star items into catalogue positions; groups() then reads
 * wishes and copies from the save, joins banner kinds that share an owned item, and gives each
 * group an expected count and a percentile. Computed distributions stay in m_counts, keyed by kind
 * and wish count, so a later call works out only new pairs.
 */
#include "progress/luck_report.hpp"

#include <algorithm>
#include <future>
#include <numeric>

#include "catalogue/content_loader.hpp"
#include "engine/banner_kind.hpp"
#include "persistence/save.hpp"
#include "sim/odds.hpp"

namespace gw {

LuckReport LuckReport::from_content(const LoadedContent& content) {
    std::vector<LuckBanner> banners;
    for (const ContentBanner& b : content.banners) {
        // groups() indexes its arrays by kind without a check, so banners of unknown kinds must be
        // dropped here.
        if (!is_banner_kind(b.kind) || b.index < 0 || size_t(b.index) >= content.AllBanners.size()) continue;
        LuckBanner out{b.index, b.kind, b.title, {}};
        const RarityGradation& pools = content.AllBanners[size_t(b.index)];
        for (const auto* pool : {&pools.fivestar, &pools.fivestar2})
            for (const SceneObject* item : *pool) {
                const auto at = std::find(content.catalogue.begin(), content.catalogue.end(), item);
                if (at != content.catalogue.end()) out.five_stars.push_back(size_t(at - content.catalogue.begin()));
            }
        banners.push_back(std::move(out));
    }
    return LuckReport(std::move(banners));
}

const LuckBanner* LuckReport::banner(int32_t index) const {
    for (const LuckBanner& b : m_banners)
        if (b.index == index) return &b;
    return nullptr;
}

std::vector<LuckGroup> LuckReport::groups(const Save& record) const {
    auto wishes_on = [&record](const LuckBanner& b) {
        // A save with fewer entries than there are banners counts as no wishes there, and a
        // negative count as 0.
        return size_t(b.index) < record.countpulls.size() ? std::max(record.countpulls[size_t(b.index)], 0) : 0;
    };
    auto copies_of = [&record](size_t item) {
        return item < record.summ.size() ? std::max(record.summ[item], 0) : 0;
    };
    // Kinds joined through an owned five-star that banners of both can bring.
    std::array<int, banner_kind_count> root;
    // A union-find: each kind starts as its own root, and find follows the links up to it.
    std::iota(root.begin(), root.end(), 0);
    auto find = [&root](int k) {
        while (root[size_t(k)] != k) k = root[size_t(k)];
        return k;
    };
    std::map<size_t, int> kind_of_item;
    std::array<bool, banner_kind_count> wished{};
    for (const LuckBanner& b : m_banners) {
        if (wishes_on(b) == 0) continue;
        wished[size_t(b.kind)] = true;
        for (size_t item : b.five_stars) {
            if (copies_of(item) == 0) continue;
            const auto [at, added] = kind_of_item.emplace(item, b.kind);
            // The item was already met on an earlier banner, so the two kinds' sets merge; if they
            // share a root, it is written onto itself.
            if (!added) root[size_t(find(b.kind))] = find(at->second);
        }
    }

    std::vector<LuckGroup> out;
    std::array<int, banner_kind_count> slot;
    slot.fill(-1);
    for (int k = 0; k < banner_kind_count; ++k) {
        if (!wished[size_t(k)]) continue;
        // The first wished kind of a set opens its group, and later ones find it through the
        // shared root.
        int& s = slot[size_t(find(k))];
        if (s < 0) {
            s = int(out.size());
            out.emplace_back();
        }
        out[size_t(s)].kinds[size_t(k)] = true;
    }
    // Each item is in the map once, so its copies count once even when several banners offer it.
    for (const auto& [item, kind] : kind_of_item) out[size_t(slot[size_t(find(kind))])].obtained += copies_of(item);

    // The counts not worked out yet, each on a thread of its own: they
    // share nothing, and the screen waits for all of them.
    std::vector<std::pair<int32_t, int32_t>> missing;
    for (const LuckBanner& b : m_banners) {
        const std::pair<int32_t, int32_t> run{b.kind, wishes_on(b)};
        // Two banners of one kind with 80 wishes each make the same pair, which is computed once.
        if (run.second > 0 && run.second <= max_wishes && !m_counts.count(run) &&
            std::find(missing.begin(), missing.end(), run) == missing.end())
            missing.push_back(run);
    }
    std::vector<std::future<FiveStarCount>> work;
    for (const auto& [kind, n] : missing)
        work.push_back(std::async(std::launch::async | std::launch::deferred, compute_five_star_count, kind, 0, n));
    // get() waits for each result, and runs it on this thread if it was deferred.
    for (size_t i = 0; i < missing.size(); ++i) m_counts.emplace(missing[i], work[i].get());

    std::vector<FiveStarCount> counts(out.size(), FiveStarCount::none());
    for (const LuckBanner& b : m_banners) {
        const int32_t n = wishes_on(b);
        if (n == 0) continue;
        const size_t g = size_t(slot[size_t(find(b.kind))]);
        out[g].wishes += n;
        // No count was computed past the limit, so at() would throw; the group is flagged instead.
        if (n > max_wishes)
            out[g].worked_out = false;
        else
            counts[g] = FiveStarCount::sum(counts[g], m_counts.at({b.kind, n}));
    }
    for (size_t g = 0; g < out.size(); ++g) {
        out[g].expected = counts[g].expected();
        // Capped before the cast, so a large total cannot overflow the int.
        out[g].percentile = counts[g].luck_percentile(int(std::min<int64_t>(out[g].obtained, INT32_MAX)));
    }
    return out;
}

double five_star_within(int32_t kind, int32_t pity, int wishes) {
    OddsQuery q;
    q.kind = kind;
    q.pity = std::clamp(pity, 0, five_star_cap(kind));
    return compute_odds(q).five_star.within(wishes);
}

}  // namespace gw
