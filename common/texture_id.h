/*
 * Gives each card picture and shadow picture a fixed number and a compile-time name. One macro
 * list holds the pairs, and passing RV_ENUMERATOR to it expands them into the TEXTURE enum;
 * another macro passed to the same list can build a matching table without a second copy to keep
 * in step. The card rows in data/card_table.h carry these numbers in their two TEXTURE columns, so
 * a number is a contract with existing data, while a name matters just to code.
 */
#pragma once
// TEXTURE: the ids of the texture table, listed once as X(name, value). Card rows of the master
// data hold them in their `image` and `shadow` columns: the card number and the monster's
// romanised name, ending in "_card" (card picture) or "_shadow" (shadow picture).
#include <cstdint>

// Values run from 0 to 165 without gaps or repeats. They are not card numbers: up to 150 they
// follow the card numbers sorted as text (1, 10, 100 to 107, 11, 12 ...), so card 10 has value 2
// and card 2 has value 23; cards 108 to 118 follow with 151 to 165. A shadow, where there is one,
// comes right after its card picture, as 10 and 11 for card 107, but many cards have none, so
// value + 1 may be another card. A new picture takes the next free value; renumbering would point
// existing rows at other pictures.
#define RV_TEXTURE_IDS(X) \
  X(none, 0) X(_1_sotonarujusyaA_card, 1) X(_10_kutonian_card, 2) X(_100_nutosekamuburu_card, 3) \
  X(_101_basuto_card, 4) X(_102_robigusu_card, 5) X(_103_goguhuru_card, 6) \
  X(_104_kuatiruutausu_card, 7) X(_105_bagusyasu_card, 8) X(_106_ahumuza_card, 9) \
  X(_107_aruwasa_card, 10) X(_107_aruwasa_shadow, 11) X(_11_munbi_card, 12) \
  X(_12_chochoA_card, 13) X(_13_chochoB_card, 14) X(_14_chochoC_card, 15) \
  X(_15_naitogont_card, 16) X(_15_naitogont_shadow, 17) X(_16_gasuto_card, 18) \
  X(_17_gagu_card, 19) X(_18_yumenokurisuta_card, 20) X(_18_yumenokurisuta_shadow, 21) \
  X(_19_renkumo_card, 22) X(_2_sotonarujusyaB_card, 23) X(_20_syogosu_card, 24) \
  X(_21_gennsyogosu_card, 25) X(_22_hosinosei_card, 26) X(_22_hosinosei_shadow, 27) \
  X(_23_honoonosei_card, 28) X(_23_honoonosei_shadow, 29) X(_24_rumen_card, 30) \
  X(_24_rumen_shadow, 31) X(_25_nihanguri_card, 32) X(_25_nihanguri_shadow, 33) \
  X(_26_mubawa_card, 34) X(_27_igoronakujusya_card, 35) X(_28_supekutoraruhannta_card, 36) \
  X(_29_zonbi_card, 37) X(_3_sotonarujusyaC_card, 38) X(_30_thindarosuryouken_card, 39) \
  X(_30_thindarosuryouken_shadow, 40) X(_31_thindarosuou_card, 41) X(_31_thindarosuou_shadow, 42) \
  X(_32_hikouporipu_card, 43) X(_32_hikouporipu_shadow, 44) X(_33_kuuki_card, 45) \
  X(_33_kuuki_shadow, 46) X(_34_torifido_card, 47) X(_35_migo_card, 48) X(_35_migo_shadow, 49) \
  X(_36_nezumikaibutu_card, 50) X(_37_yamiwosamayoumono_card, 51) \
  X(_37_yamiwosamayoumono_shadow, 52) X(_38_imawashikikaryudo_card, 53) \
  X(_38_imawashikikaryudo_shadow, 54) X(_39_syantakuchou_card, 55) X(_39_syantakuchou_shadow, 56) \
  X(_4_kuroikoyagi_card, 57) X(_40_biyaki_card, 58) X(_40_biyaki_shadow, 59) \
  X(_41_nohukero_card, 60) X(_42_uendhigo_card, 61) X(_43_dagon_card, 62) X(_43_dagon_shadow, 63) \
  X(_44_haidora_card, 64) X(_44_haidora_shadow, 65) X(_45_kthira_card, 66) \
  X(_45_kthira_shadow, 67) X(_46_inishienomono_card, 68) X(_46_inishienomono_shadow, 69) \
  X(_47_zaru_card, 70) X(_48_aruskaru_card, 71) X(_49_iecubu_card, 72) X(_5_kuraumono_card, 73) \
  X(_5_kuraumono_shadow, 74) X(_50_rigiku_card, 75) X(_51_yadhisu_card, 76) \
  X(_52_kurakimono_card, 77) X(_53_hukakimono_card, 78) X(_54_guru_card, 79) X(_55_hebi_card, 80) \
  X(_56_isu_card, 81) X(_57_haipaboria_card, 82) X(_58_azatosu_card, 83) \
  X(_58_azatosu_shadow, 84) X(_59_yogu_card, 85) X(_59_yogu_shadow, 86) X(_6_doll_card, 87) \
  X(_60_syubu_card, 88) X(_61_ubosasura_card, 89) X(_62_kutolugua_card, 90) \
  X(_62_kutolugua_shadow, 91) X(_63_zemogira_card, 92) X(_63_zemogira_shadow, 93) \
  X(_64_hasuta_card, 94) X(_64_hasuta_shadow, 95) X(_65_guraki_card, 96) \
  X(_66_igoronaku_card, 97) X(_67_aihoto_card, 98) X(_68_faroru_card, 99) X(_69_mizea_card, 100) \
  X(_69_mizea_shadow, 101) X(_7_uchuukaranoiro_card, 102) X(_70_yamanso_card, 103) \
  X(_70_yamanso_shadow, 104) X(_71_tulakuandroiga_card, 105) X(_71_tulakuandroiga_shadow, 106) \
  X(_72_iodo_card, 107) X(_73_daorosu_card, 108) X(_73_daorosu_shadow, 109) \
  X(_74_ikunagunnisusususzu_card, 110) X(_75_abuhosu_card, 111) X(_76_kiza_card, 112) \
  X(_77_munagara_card, 113) X(_78_yutolugua_card, 114) X(_78_yutolugua_shadow, 115) \
  X(_79_siaega_card, 116) X(_79_siaega_shadow, 117) X(_8_syaggai_card, 118) \
  X(_8_syaggai_shadow, 119) X(_80_igu_card, 120) X(_81_chagunafon_card, 121) \
  X(_81_chagunafon_shadow, 122) X(_82_morudhigian_card, 123) X(_83_itaka_card, 124) \
  X(_83_itaka_shadow, 125) X(_84_torusucha_card, 126) X(_85_han_card, 127) X(_85_han_shadow, 128) \
  X(_86_munomukula_card, 129) X(_86_munomukula_shadow, 130) X(_87_gurosu_card, 131) \
  X(_87_gurosu_shadow, 132) X(_88_atorakunacha_card, 133) X(_89_ibu_card, 134) \
  X(_89_ibu_shadow, 135) X(_9_zaikurotoru_card, 136) X(_90_syudomeru_card, 137) \
  X(_91_sutoudo_card, 138) X(_92_idora_card, 139) X(_92_idora_shadow, 140) \
  X(_93_torunenbura_card, 141) X(_93_torunenbura_shadow, 142) X(_94_zosuomumogu_card, 143) \
  X(_95_nyoguta_card, 144) X(_96_hasutariku_card, 145) X(_96_hasutariku_shadow, 146) \
  X(_97_zasogu_card, 147) X(_98_vipuru_card, 148) X(_98_vipuru_shadow, 149) \
  X(_99_nodensu_card, 150) X(_108_sinozogurisu_card, 151) X(_108_sinozogurisu_shadow, 152) \
  X(_109_redhurakusu_card, 153) X(_110_nohukehi_card, 154) X(_111_randegosu_card, 155) \
  X(_112_naguiebu_card, 156) X(_112_naguiebu_shadow, 157) X(_113_gadamon_card, 158) \
  X(_114_zuchekuon_card, 159) X(_114_zuchekuon_shadow, 160) X(_115_hipunosu_card, 161) \
  X(_115_hipunosu_shadow, 162) X(_116_zanaito_card, 163) X(_117_ihounde_card, 164) \
  X(_118_nyaruratohotepu_card, 165)

// Turns X(_10_kutonian_card, 2) into _10_kutonian_card = (2), with its comma. A comma after the
// last enumerator is legal, so the list needs no special last entry.
#define RV_ENUMERATOR(name, value) name = (value),
// The fixed 32-bit type matches the four bytes a column takes in the stream. It can also hold a
// number that has no name here, so code that takes a TEXTURE from data must allow for unlisted
// values.
enum class TEXTURE : std::int32_t { RV_TEXTURE_IDS(RV_ENUMERATOR) };
#undef RV_ENUMERATOR
