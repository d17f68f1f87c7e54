// The save record: the player's whole progress as one plain value, its
// fields in the order of the keys of the stored JSON text. Written by a
// hand-made serialiser (compact, declaration order); read tolerantly for
// the game (keys it lacks or cannot use keep the values it started from)
// and strictly for the save tool (every key known and of the right type).
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace gw {

struct Save {
    std::vector<int32_t> countpulls;
    std::vector<int32_t> fivestargrnt;
    std::vector<int32_t> fourstargrnt;
    std::vector<int32_t> weaponway;
    std::vector<int32_t> toway;
    std::vector<bool> selectway;
    std::vector<bool> fivestarff;
    std::vector<bool> fourstarff;
    int32_t fivestar_fortoday = 0;
    int32_t minigames_fortoday = 0;
    int32_t minigames_complete = 0;
    int32_t pulls_fortoday = 0;
    bool isTakenRew = false;
    int32_t n_year = 0;
    int32_t n_month = 0;
    int32_t n_day = 0;
    std::string uid;
    bool usersbannerunlock = false;
    bool isAllActual = false;
    bool FutureBanners = false;
    std::vector<int32_t> fivestarcount;
    int32_t totalscore = 0;
    bool surp = false;
    int32_t tg_totalscore = 0;
    bool tg_surp = false;
    int32_t fogl_totalscore = 0;
    bool fogl_surp = false;
    int32_t fogl_record = 0;
    int32_t fifgl_totalscore = 0;
    bool fifgl_surp = false;
    int32_t fifgl_record = 0;
    int32_t gleamstones = 0;
    // The wallet's own array once the store has started: one array, two owners.
    std::shared_ptr<std::vector<int32_t>> molwish = std::make_shared<std::vector<int32_t>>(2, 0);
    std::vector<int32_t> summ;
    int32_t gleamstonesfromminigames = 0;
    int32_t countminigames = 0;
    int32_t othergleamsource = 0;
    int32_t bonusgleam = 0;

    // Calls visit(key, field) for every field, in declaration order.
    template <class Self, class Visit>
    static void fields(Self& s, Visit&& visit);

    // Compact JSON, keys in declaration order: {"countpulls":[...],...,"bonusgleam":N}.
    std::string to_json() const;

    // The game's reader. Starts from `initial` and takes every key of
    // `object` whose value has the field's type; a key of another type is
    // named in `wrong` and left at its initial value (in an array, only the
    // entries of another type are; the key is named). `molwish` and `summ`
    // shorter than the initial ones keep the initial entries past their end.
    static Save read(const nlohmann::json& object, const Save& initial, std::vector<std::string>& wrong);

    // The save tool's check: what is wrong with `object` as a record (not an
    // object, an unknown key, a value of the wrong type), or nothing.
    static std::optional<std::string> check(const nlohmann::json& object);
};

template <class Self, class Visit>
void Save::fields(Self& s, Visit&& visit) {
    visit("countpulls", s.countpulls);
    visit("fivestargrnt", s.fivestargrnt);
    visit("fourstargrnt", s.fourstargrnt);
    visit("weaponway", s.weaponway);
    visit("toway", s.toway);
    visit("selectway", s.selectway);
    visit("fivestarff", s.fivestarff);
    visit("fourstarff", s.fourstarff);
    visit("fivestar_fortoday", s.fivestar_fortoday);
    visit("minigames_fortoday", s.minigames_fortoday);
    visit("minigames_complete", s.minigames_complete);
    visit("pulls_fortoday", s.pulls_fortoday);
    visit("isTakenRew", s.isTakenRew);
    visit("n_year", s.n_year);
    visit("n_month", s.n_month);
    visit("n_day", s.n_day);
    visit("uid", s.uid);
    visit("usersbannerunlock", s.usersbannerunlock);
    visit("isAllActual", s.isAllActual);
    visit("FutureBanners", s.FutureBanners);
    visit("fivestarcount", s.fivestarcount);
    visit("totalscore", s.totalscore);
    visit("surp", s.surp);
    visit("tg_totalscore", s.tg_totalscore);
    visit("tg_surp", s.tg_surp);
    visit("fogl_totalscore", s.fogl_totalscore);
    visit("fogl_surp", s.fogl_surp);
    visit("fogl_record", s.fogl_record);
    visit("fifgl_totalscore", s.fifgl_totalscore);
    visit("fifgl_surp", s.fifgl_surp);
    visit("fifgl_record", s.fifgl_record);
    visit("gleamstones", s.gleamstones);
    visit("molwish", s.molwish);
    visit("summ", s.summ);
    visit("gleamstonesfromminigames", s.gleamstonesfromminigames);
    visit("countminigames", s.countminigames);
    visit("othergleamsource", s.othergleamsource);
    visit("bonusgleam", s.bonusgleam);
}

}  // namespace gw
