/*
 * Holds the fixed table of countries and the lookups on it. Small helpers turn numbers into flag
 * parts, composers such as HBands and With join the parts into designs, and Build sets one row per
 * country with its flag. Countries::All runs Build on first use and keeps the result for the rest
 * of the program; Find, OfRegion and ClubCountries read from that table. Two orders carry meaning:
 * the first 16 rows are the club countries, and the parts of a flag are listed from back to front.
 */
#include "Countries.h"

#include <algorithm>

namespace {

// Colours are 24-bit 0xRRGGBB, so the top byte of the 32 stays zero; Nordic relies on that for its
// "no colour" value.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// All the helpers share one coordinate system: x runs from 0 at the hoist to 1.5 at the fly, y
// from 0 at the top to 1 at the bottom. A rectangle is given by two opposite corners, not by a
// corner and a size, so the lower half of a flag is 0, 0.5, 1.5, 1.
FlagPart Rect(std::uint32_t c, float x0, float y0, float x1, float y1) {
  // A part has six numbers whatever its shape, with zeros in the places a shape does not use. What
  // each place means depends on the shape, so code that reads a part must follow the order set in
  // these helpers.
  return {FlagShape::Rect, c, {x0, y0, x1, y1, 0, 0}};
}
// Covers the whole flag, so it has to be the first part of a design; later on it would hide the
// parts before it.
FlagPart Fill(std::uint32_t c) { return Rect(c, 0, 0, 1.5f, 1); }
FlagPart Disc(std::uint32_t c, float cx, float cy, float r) { return {FlagShape::Disc, c, {cx, cy, r, 0, 0, 0}}; }
// South Korea's flag lays this over a full disc of the same centre and radius, to recolour one
// half of it.
FlagPart HalfDisc(std::uint32_t c, float cx, float cy, float r) {
  return {FlagShape::HalfDisc, c, {cx, cy, r, 0, 0, 0}};
}
// Unlike two nested discs, a ring leaves what is inside it as it was. Portugal's sits on the seam
// at x = 0.6, where no single inner colour would do.
FlagPart Ring(std::uint32_t c, float cx, float cy, float r, float w) {
  return {FlagShape::Ring, c, {cx, cy, r, w, 0, 0}};
}
FlagPart Star(std::uint32_t c, float cx, float cy, float r) { return {FlagShape::Star, c, {cx, cy, r, 0, 0, 0}}; }
FlagPart Crescent(std::uint32_t c, float cx, float cy, float r, float off) {
  return {FlagShape::Crescent, c, {cx, cy, r, off, 0, 0}};
}
// Also builds outlines that have no helper of their own. Brazil's diamond is two triangles sharing
// the edge from (0.12, 0.5) to (1.38, 0.5); they run round in opposite directions, so the order of
// the corners must not matter to whoever paints them.
FlagPart Tri(std::uint32_t c, float x1, float y1, float x2, float y2, float x3, float y3) {
  return {FlagShape::Tri, c, {x1, y1, x2, y2, x3, y3}};
}
// A straight band between two points, reaching hw to each side, so 2 * hw thick. A bordered band
// is the same line listed twice, the wider first: Trinidad and Tobago has white at 0.17, then
// black at 0.12, which leaves 0.05 of white on each side.
FlagPart Sash(std::uint32_t c, float x1, float y1, float x2, float y2, float hw) {
  return {FlagShape::Sash, c, {x1, y1, x2, y2, hw, 0}};
}
// hw is half the thickness of an arm, hl its length from the centre. England's hl of 2 takes the
// arms from x = 0.75 to -1.25 and 2.75, well past the edges, so that the cross meets the border;
// parts therefore have to be cut off at the flag's edge when painted.
FlagPart Plus(std::uint32_t c, float cx, float cy, float hw, float hl) {
  return {FlagShape::Plus, c, {cx, cy, hw, hl, 0, 0}};
}

// Equal bands from top to bottom, or from the hoist to the fly.
FlagDesign HBands(std::initializer_list<std::uint32_t> colors) {
  FlagDesign d;
  // Three colours give h = 1/3 and bands starting at 0, 1/3 and 2/3. Flags with unequal bands,
  // such as Colombia's, are written out as Rects in the table instead. An empty list gives an
  // empty design, as the loop never uses h.
  float h = 1.0f / static_cast<float>(colors.size()), y = 0;
  for (std::uint32_t c : colors) {
    // The bottom edge is the same sum that y takes next, so neighbouring bands meet without a gap.
    d.push_back(Rect(c, 0, y, 1.5f, y + h));
    y += h;
  }
  return d;
}
FlagDesign VBands(std::initializer_list<std::uint32_t> colors) {
  FlagDesign d;
  // The length shared out here is the flag's width of 1.5, so three colours give bands 0.5 wide.
  float w = 1.5f / static_cast<float>(colors.size()), x = 0;
  for (std::uint32_t c : colors) {
    d.push_back(Rect(c, x, 0, x + w, 1));
    x += w;
  }
  return d;
}
FlagDesign Stripes(std::uint32_t a, std::uint32_t b, int count) {
  FlagDesign d;
  float h = 1.0f / static_cast<float>(count);
  // Even rows take a and odd rows b, so an odd count starts and ends with a: 13 gives seven
  // stripes of a and six of b. Cantons in the table are sized to end on a stripe's edge: 7/13 for
  // the United States is the bottom of the seventh stripe, and 0.555 for Greece is about 5/9, the
  // bottom of the fifth of nine.
  for (int i = 0; i < count; ++i) d.push_back(Rect(i % 2 ? b : a, 0, i * h, 1.5f, (i + 1) * h));
  return d;
}
// The default for inner means "no inner cross". It cannot be mistaken for white, which is 0xFFFFFF
// with a zero top byte, so a white inner cross can still be asked for.
FlagDesign Nordic(std::uint32_t field, std::uint32_t cross, std::uint32_t inner = 0xFFFFFFFF) {
  // Both bars are 0.25 thick. The upright one is centred at x = 0.525, nearer the hoist than the
  // middle at 0.75, while the level one is centred at y = 0.5.
  FlagDesign d{Fill(field), Rect(cross, 0.40f, 0, 0.65f, 1), Rect(cross, 0, 0.375f, 1.5f, 0.625f)};
  if (inner != 0xFFFFFFFF) {
    // The inner bars are 0.13 thick on the same centre lines, which leaves 0.06 of the outer cross
    // showing on each side. They must follow the outer bars or they would be covered.
    d.push_back(Rect(inner, 0.46f, 0, 0.59f, 1));
    d.push_back(Rect(inner, 0, 0.435f, 1.5f, 0.565f));
  }
  return d;
}
// Adds parts on top of a finished design, since later parts cover earlier ones. The design is
// taken by value and returned, so a temporary from HBands or Stripes can be passed straight in and
// a named design stays unchanged.
FlagDesign With(FlagDesign d, std::initializer_list<FlagPart> more) {
  d.insert(d.end(), more.begin(), more.end());
  return d;
}
// A serrated white hoist, as on the flags of the Gulf.
FlagDesign Serrated(std::uint32_t field, float x, int teeth) {
  // The field fills the whole flag first; the white hoist strip and its teeth then go over it.
  FlagDesign d{Fill(field), Rect(kWhite, 0, 0, x, 1)};
  float h = 1.0f / static_cast<float>(teeth);
  // Each tooth has its base on the strip's edge at x and its tip 0.12 further towards the fly,
  // halfway down its own row. Qatar, with x = 0.38 and 9 teeth, has tips at x = 0.5, the first at
  // y = 1/18.
  for (int i = 0; i < teeth; ++i) d.push_back(Tri(kWhite, x, i * h, x + 0.12f, (i + 0.5f) * h, x, (i + 1) * h));
  return d;
}

// Builds one table row. The strings and the flag are taken by value and moved on, so the
// temporaries in the table are not copied here. rating, kit1 and kit2 are all plain integers, so
// swapping them in a row would still compile.
Country C(std::string code, std::string name, Region region, std::string pool, int rating, std::uint32_t kit1,
          std::uint32_t kit2, FlagDesign flag) {
  return Country{std::move(code), std::move(name), region, std::move(pool), rating, kit1, kit2, std::move(flag)};
}

// The order of the rows is data. ClubCountries takes the first 16, EN to ID, so adding, removing
// or moving a row among them changes which countries count as club countries; other new rows
// belong after ID. Find returns the first match, so codes must stay unique. Not all of them are
// ISO 3166 codes: EN, SC and WL are England, Scotland and Wales, while ISO gives SC to the
// Seychelles. Pool names may repeat: Uruguay and Colombia both use "latin".
std::vector<Country> Build() {
  using R = Region;
  // Each row belongs to one of these four regions, which need not match the map: Australia is
  // listed under Asia.
  const R eu = R::Europe, am = R::America, as = R::Asia, af = R::Africa;
  // Flags rely on overpainting, so the order of parts within a row matters. In Australia's, the
  // sashes stick out of the canton, and two rectangles in the field's blue then cover the right
  // half and the lower half before the stars are added. Placed earlier, the rectangles would leave
  // the overhang showing; placed later, they would hide the stars. Croatia's chequerboard is a
  // white rectangle with six red squares of side 0.1 laid on it.
  return {
      // The club countries, in the order of the region table.
      C("EN", "England", eu, "english", 92, 0xF2F2F2, 0x14234B, {Fill(kWhite), Plus(0xCE1124, 0.75f, 0.5f, 0.1f, 2)}),
      C("ES", "Spain", eu, "spanish", 91, 0xC8102E, 0xF6C800,
        {Rect(0xAA151B, 0, 0, 1.5f, 1), Rect(0xF1BF00, 0, 0.25f, 1.5f, 0.75f)}),
      C("IT", "Italy", eu, "italian", 89, 0x1D4FA3, 0xF2F2F2, VBands({0x009246, kWhite, 0xCE2B37})),
      C("DE", "Germany", eu, "german", 90, 0xF2F2F2, 0x1A1A1A, HBands({kBlack, 0xDD0000, 0xFFCE00})),
      C("FR", "France", eu, "french", 91, 0x14234B, 0xF2F2F2, VBands({0x0055A4, kWhite, 0xEF4135})),
      C("PT", "Portugal", eu, "portuguese", 86, 0x8B0E1A, 0x138A3E,
        {Rect(0x006600, 0, 0, 0.6f, 1), Rect(0xFF0000, 0.6f, 0, 1.5f, 1), Ring(0xFFCC00, 0.6f, 0.5f, 0.2f, 0.05f),
         Disc(0xFF0000, 0.6f, 0.5f, 0.1f), Disc(kWhite, 0.6f, 0.5f, 0.06f)}),
      C("NL", "Netherlands", eu, "dutch", 85, 0xF47A20, 0x14234B, HBands({0xAE1C28, kWhite, 0x21468B})),
      C("TR", "Turkey", eu, "turkish", 74, 0xC8102E, 0xF2F2F2,
        {Fill(0xE30A17), Crescent(kWhite, 0.55f, 0.5f, 0.25f, 0.07f), Star(kWhite, 0.84f, 0.5f, 0.1f)}),
      C("RU", "Russia", eu, "russian", 72, 0xF2F2F2, 0xC8102E, HBands({kWhite, 0x0039A6, 0xD52B1E})),
      C("BR", "Brazil", am, "brazilian", 91, 0xF6C800, 0x1D4FA3,
        {Fill(0x009C3B), Tri(0xFFDF00, 0.12f, 0.5f, 0.75f, 0.1f, 1.38f, 0.5f),
         Tri(0xFFDF00, 0.12f, 0.5f, 0.75f, 0.9f, 1.38f, 0.5f), Disc(0x002776, 0.75f, 0.5f, 0.21f),
         Sash(kWhite, 0.56f, 0.46f, 0.94f, 0.53f, 0.025f)}),
      C("AR", "Argentina", am, "argentine", 90, 0x6CABDD, 0x1A1A1A,
        With(HBands({0x74ACDF, kWhite, 0x74ACDF}), {Disc(0xF6B40E, 0.75f, 0.5f, 0.1f)})),
      C("MX", "Mexico", am, "mexican", 76, 0x138A3E, 0xF2F2F2,
        With(VBands({0x006847, kWhite, 0xCE1126}),
             {Ring(0x8C5A2B, 0.75f, 0.5f, 0.12f, 0.04f), Disc(0x006847, 0.75f, 0.5f, 0.05f)})),
      C("US", "United States", am, "american", 74, 0xF2F2F2, 0x14234B,
        With(Stripes(0xB22234, kWhite, 13), {Rect(0x3C3B6E, 0, 0, 0.6f, 7.0f / 13), Star(kWhite, 0.15f, 0.14f, 0.06f),
                                             Star(kWhite, 0.3f, 0.27f, 0.06f), Star(kWhite, 0.45f, 0.14f, 0.06f),
                                             Star(kWhite, 0.15f, 0.4f, 0.06f), Star(kWhite, 0.45f, 0.4f, 0.06f)})),
      C("JP", "Japan", as, "japanese", 76, 0x14234B, 0xF2F2F2, {Fill(kWhite), Disc(0xBC002D, 0.75f, 0.5f, 0.3f)}),
      C("KR", "South Korea", as, "korean", 73, 0xC8102E, 0x1A1A1A,
        {Fill(kWhite), Disc(0xCD2E3A, 0.75f, 0.5f, 0.24f), HalfDisc(0x0047A0, 0.75f, 0.5f, 0.24f),
         Sash(kBlack, 0.2f, 0.2f, 0.35f, 0.05f, 0.03f), Sash(kBlack, 1.15f, 0.8f, 1.3f, 0.95f, 0.03f),
         Sash(kBlack, 1.15f, 0.2f, 1.3f, 0.05f, 0.03f), Sash(kBlack, 0.2f, 0.8f, 0.35f, 0.95f, 0.03f)}),
      C("ID", "Indonesia", as, "indonesian", 55, 0xC8102E, 0xF2F2F2, HBands({0xCE1126, kWhite})),

      // Europe
      C("SC", "Scotland", eu, "scottish", 70, 0x14234B, 0xF2F2F2,
        {Fill(0x005EB8), Sash(kWhite, 0, 0, 1.5f, 1, 0.1f), Sash(kWhite, 0, 1, 1.5f, 0, 0.1f)}),
      C("WL", "Wales", eu, "welsh", 68, 0xC8102E, 0xF2F2F2,
        {Rect(kWhite, 0, 0, 1.5f, 0.5f), Rect(0x00B140, 0, 0.5f, 1.5f, 1), Star(0xC8102E, 0.75f, 0.5f, 0.3f)}),
      C("IE", "Ireland", eu, "irish", 66, 0x138A3E, 0xF2F2F2, VBands({0x169B62, kWhite, 0xFF883E})),
      C("BE", "Belgium", eu, "belgian", 84, 0xC8102E, 0x1A1A1A, VBands({kBlack, 0xFDDA24, 0xEF3340})),
      C("CH", "Switzerland", eu, "swiss", 78, 0xC8102E, 0xF2F2F2,
        {Fill(0xDA291C), Plus(kWhite, 0.75f, 0.5f, 0.09f, 0.3f)}),
      C("DK", "Denmark", eu, "danish", 79, 0xC8102E, 0xF2F2F2, Nordic(0xC8102E, kWhite)),
      C("SE", "Sweden", eu, "swedish", 74, 0xF6C800, 0x1D4FA3, Nordic(0x006AA7, 0xFECC00)),
      C("NO", "Norway", eu, "norwegian", 72, 0xC8102E, 0xF2F2F2, Nordic(0xBA0C2F, kWhite, 0x00205B)),
      C("FI", "Finland", eu, "finnish", 62, 0xF2F2F2, 0x14234B, Nordic(kWhite, 0x002F6C)),
      C("IS", "Iceland", eu, "icelandic", 60, 0x1D4FA3, 0xF2F2F2, Nordic(0x02529C, kWhite, 0xDC1E35)),
      C("PL", "Poland", eu, "polish", 76, 0xF2F2F2, 0xC8102E, HBands({kWhite, 0xDC143C})),
      C("CZ", "Czechia", eu, "czech", 73, 0xC8102E, 0xF2F2F2,
        {Rect(kWhite, 0, 0, 1.5f, 0.5f), Rect(0xD7141A, 0, 0.5f, 1.5f, 1), Tri(0x11457E, 0, 0, 0.75f, 0.5f, 0, 1)}),
      C("SK", "Slovakia", eu, "slovak", 67, 0x1D4FA3, 0xF2F2F2,
        With(HBands({kWhite, 0x0B4EA2, 0xEE1C25}), {Disc(kWhite, 0.5f, 0.5f, 0.22f), Disc(0xEE1C25, 0.5f, 0.5f, 0.18f),
                                                    Plus(kWhite, 0.5f, 0.48f, 0.025f, 0.12f)})),
      C("HR", "Croatia", eu, "croatian", 83, 0xF2F2F2, 0xC8102E,
        With(HBands({0xFF0000, kWhite, 0x171796}),
             {Rect(kWhite, 0.6f, 0.3f, 0.9f, 0.7f), Rect(0xFF0000, 0.6f, 0.3f, 0.7f, 0.4f),
              Rect(0xFF0000, 0.8f, 0.3f, 0.9f, 0.4f), Rect(0xFF0000, 0.7f, 0.4f, 0.8f, 0.5f),
              Rect(0xFF0000, 0.6f, 0.5f, 0.7f, 0.6f), Rect(0xFF0000, 0.8f, 0.5f, 0.9f, 0.6f),
              Rect(0xFF0000, 0.7f, 0.6f, 0.8f, 0.7f)})),
      C("RS", "Serbia", eu, "serbian", 74, 0xC8102E, 0xF2F2F2,
        With(HBands({0xC6363C, 0x0C4076, kWhite}),
             {Disc(0xC6363C, 0.5f, 0.45f, 0.17f), Star(kWhite, 0.5f, 0.45f, 0.09f)})),
      C("GR", "Greece", eu, "greek", 70, 0x1D4FA3, 0xF2F2F2,
        With(Stripes(0x0D5EAF, kWhite, 9),
             {Rect(0x0D5EAF, 0, 0, 0.555f, 0.555f), Plus(kWhite, 0.2775f, 0.2775f, 0.055f, 0.2775f)})),
      C("UA", "Ukraine", eu, "ukrainian", 73, 0xF6C800, 0x1D4FA3, HBands({0x0057B7, 0xFFD700})),
      C("RO", "Romania", eu, "romanian", 66, 0xF6C800, 0x1D4FA3, VBands({0x002B7F, 0xFCD116, 0xCE1126})),
      C("HU", "Hungary", eu, "hungarian", 69, 0xC8102E, 0xF2F2F2, HBands({0xCE2939, kWhite, 0x477050})),
      C("BG", "Bulgaria", eu, "bulgarian", 58, 0xF2F2F2, 0x138A3E, HBands({kWhite, 0x00966E, 0xD62612})),
      C("GE", "Georgia", eu, "georgian", 66, 0xF2F2F2, 0xC8102E,
        {Fill(kWhite), Plus(0xFF0000, 0.75f, 0.5f, 0.09f, 2), Plus(0xFF0000, 0.375f, 0.25f, 0.022f, 0.08f),
         Plus(0xFF0000, 1.125f, 0.25f, 0.022f, 0.08f), Plus(0xFF0000, 0.375f, 0.75f, 0.022f, 0.08f),
         Plus(0xFF0000, 1.125f, 0.75f, 0.022f, 0.08f)}),

      // America
      C("UY", "Uruguay", am, "latin", 82, 0x6CABDD, 0x1A1A1A,
        With(Stripes(kWhite, 0x0038A8, 9),
             {Rect(kWhite, 0, 0, 0.555f, 0.555f), Disc(0xFCD116, 0.2775f, 0.2775f, 0.13f)})),
      C("CO", "Colombia", am, "latin", 80, 0xF6C800, 0x14234B,
        {Rect(0xFCD116, 0, 0, 1.5f, 0.5f), Rect(0x003893, 0, 0.5f, 1.5f, 0.75f), Rect(0xCE1126, 0, 0.75f, 1.5f, 1)}),
      C("CL", "Chile", am, "latin", 74, 0xC8102E, 0xF2F2F2,
        {Rect(kWhite, 0, 0, 1.5f, 0.5f), Rect(0xD52B1E, 0, 0.5f, 1.5f, 1), Rect(0x0039A6, 0, 0, 0.5f, 0.5f),
         Star(kWhite, 0.25f, 0.25f, 0.12f)}),
      C("PE", "Peru", am, "latin", 71, 0xF2F2F2, 0xC8102E, VBands({0xD91023, kWhite, 0xD91023})),
      C("EC", "Ecuador", am, "latin", 73, 0xF6C800, 0x1D4FA3,
        {Rect(0xFFDD00, 0, 0, 1.5f, 0.5f), Rect(0x034EA2, 0, 0.5f, 1.5f, 0.75f), Rect(0xED1C24, 0, 0.75f, 1.5f, 1),
         Disc(0x8C5A2B, 0.75f, 0.5f, 0.13f), Disc(0x6CABDD, 0.75f, 0.48f, 0.08f)}),
      C("PY", "Paraguay", am, "latin", 69, 0xC8102E, 0xF2F2F2,
        With(HBands({0xD52B1E, kWhite, 0x0038A8}),
             {Ring(0x1E8A3C, 0.75f, 0.5f, 0.12f, 0.03f), Star(0xFCD116, 0.75f, 0.5f, 0.06f)})),
      C("VE", "Venezuela", am, "latin", 66, 0x7A1E3C, 0xF2F2F2,
        With(
            HBands({0xFFCC00, 0x00247D, 0xCF142B}),
            {Star(kWhite, 0.51f, 0.58f, 0.05f), Star(kWhite, 0.59f, 0.47f, 0.05f), Star(kWhite, 0.69f, 0.41f, 0.05f),
             Star(kWhite, 0.81f, 0.41f, 0.05f), Star(kWhite, 0.91f, 0.47f, 0.05f), Star(kWhite, 0.99f, 0.58f, 0.05f)})),
      C("BO", "Bolivia", am, "latin", 58, 0x138A3E, 0xF2F2F2, HBands({0xD52B1E, 0xF9E300, 0x007934})),
      C("CA", "Canada", am, "canadian", 72, 0xC8102E, 0xF2F2F2,
        {Fill(kWhite), Rect(0xD80621, 0, 0, 0.375f, 1), Rect(0xD80621, 1.125f, 0, 1.5f, 1),
         Star(0xD80621, 0.75f, 0.52f, 0.26f)}),
      C("CR", "Costa Rica", am, "latin", 67, 0xC8102E, 0x14234B,
        {Fill(0x002B7F), Rect(kWhite, 0, 1.0f / 6, 1.5f, 5.0f / 6), Rect(0xCE1126, 0, 2.0f / 6, 1.5f, 4.0f / 6)}),
      C("PA", "Panama", am, "latin", 63, 0xC8102E, 0xF2F2F2,
        {Fill(kWhite), Rect(0xD21034, 0.75f, 0, 1.5f, 0.5f), Rect(0x005293, 0, 0.5f, 0.75f, 1),
         Star(0x005293, 0.375f, 0.25f, 0.12f), Star(0xD21034, 1.125f, 0.75f, 0.12f)}),
      C("HN", "Honduras", am, "latin", 60, 0xF2F2F2, 0x1D4FA3,
        With(HBands({0x0073CF, kWhite, 0x0073CF}),
             {Star(0x0073CF, 0.75f, 0.5f, 0.08f), Star(0x0073CF, 0.55f, 0.43f, 0.06f),
              Star(0x0073CF, 0.95f, 0.43f, 0.06f), Star(0x0073CF, 0.55f, 0.57f, 0.06f),
              Star(0x0073CF, 0.95f, 0.57f, 0.06f)})),
      C("JM", "Jamaica", am, "caribbean", 62, 0xF6C800, 0x1A1A1A,
        {Fill(0x009B3A), Tri(kBlack, 0, 0, 0.75f, 0.5f, 0, 1), Tri(kBlack, 1.5f, 0, 0.75f, 0.5f, 1.5f, 1),
         Sash(0xFED100, 0, 0, 1.5f, 1, 0.09f), Sash(0xFED100, 0, 1, 1.5f, 0, 0.09f)}),
      C("SV", "El Salvador", am, "latin", 55, 0x1D4FA3, 0xF2F2F2,
        With(HBands({0x0F47AF, kWhite, 0x0F47AF}), {Ring(0xC9A227, 0.75f, 0.5f, 0.1f, 0.025f)})),
      C("GT", "Guatemala", am, "latin", 54, 0x6CABDD, 0xF2F2F2,
        With(VBands({0x4997D0, kWhite, 0x4997D0}), {Ring(0x1E8A3C, 0.75f, 0.5f, 0.13f, 0.03f)})),
      C("TT", "Trinidad and Tobago", am, "caribbean", 56, 0xC8102E, 0x1A1A1A,
        {Fill(0xCE1126), Sash(kWhite, 0, 0, 1.5f, 1, 0.17f), Sash(kBlack, 0, 0, 1.5f, 1, 0.12f)}),
      C("HT", "Haiti", am, "haitian", 52, 0x1D4FA3, 0xC8102E,
        {Rect(0x00209F, 0, 0, 1.5f, 0.5f), Rect(0xD21034, 0, 0.5f, 1.5f, 1), Rect(kWhite, 0.55f, 0.32f, 0.95f, 0.68f)}),

      // Asia
      C("SA", "Saudi Arabia", as, "arabic", 68, 0x138A3E, 0xF2F2F2,
        {Fill(0x006C35), Rect(kWhite, 0.35f, 0.66f, 1.15f, 0.7f), Rect(kWhite, 0.4f, 0.3f, 1.1f, 0.36f),
         Rect(kWhite, 0.5f, 0.42f, 1.0f, 0.46f)}),
      C("IR", "IR Iran", as, "persian", 72, 0xF2F2F2, 0xC8102E,
        With(HBands({0x239F40, kWhite, 0xDA0000}), {Ring(0xDA0000, 0.75f, 0.5f, 0.1f, 0.025f)})),
      C("IQ", "Iraq", as, "arabic", 60, 0x138A3E, 0xF2F2F2,
        With(HBands({0xCE1126, kWhite, kBlack}), {Rect(0x007A3D, 0.45f, 0.45f, 1.05f, 0.55f)})),
      C("QA", "Qatar", as, "arabic", 64, 0x7A1E3C, 0xF2F2F2, Serrated(0x8A1538, 0.38f, 9)),
      C("AE", "United Arab Emirates", as, "arabic", 60, 0xF2F2F2, 0xC8102E,
        {Rect(0x00732F, 0, 0, 1.5f, 1.0f / 3), Rect(kWhite, 0, 1.0f / 3, 1.5f, 2.0f / 3),
         Rect(kBlack, 0, 2.0f / 3, 1.5f, 1), Rect(0xFF0000, 0, 0, 0.375f, 1)}),
      C("AU", "Australia", as, "australian", 71, 0xF6C800, 0x138A3E,
        {Fill(0x012169), Sash(kWhite, 0, 0, 0.75f, 0.5f, 0.06f), Sash(kWhite, 0, 0.5f, 0.75f, 0, 0.06f),
         Plus(kWhite, 0.375f, 0.25f, 0.06f, 0.375f), Plus(0xC8102E, 0.375f, 0.25f, 0.035f, 0.375f),
         Rect(0x012169, 0.75f, 0, 1.5f, 1), Rect(0x012169, 0, 0.5f, 0.75f, 1), Star(kWhite, 0.375f, 0.75f, 0.12f),
         Star(kWhite, 1.12f, 0.2f, 0.06f), Star(kWhite, 1.12f, 0.8f, 0.06f), Star(kWhite, 0.95f, 0.45f, 0.06f),
         Star(kWhite, 1.3f, 0.4f, 0.06f)}),
      C("UZ", "Uzbekistan", as, "uzbek", 63, 0xF2F2F2, 0x1D4FA3,
        {Rect(0x0099B5, 0, 0, 1.5f, 0.32f), Rect(0xCE1126, 0, 0.32f, 1.5f, 0.34f), Rect(kWhite, 0, 0.34f, 1.5f, 0.66f),
         Rect(0xCE1126, 0, 0.66f, 1.5f, 0.68f), Rect(0x1EB53A, 0, 0.68f, 1.5f, 1),
         Crescent(kWhite, 0.22f, 0.16f, 0.1f, 0.04f)}),
      C("TJ", "Tajikistan", as, "uzbek", 55, 0xC8102E, 0xF2F2F2,
        {Rect(0xCC0000, 0, 0, 1.5f, 2.0f / 7), Rect(kWhite, 0, 2.0f / 7, 1.5f, 5.0f / 7),
         Rect(0x006600, 0, 5.0f / 7, 1.5f, 1), Star(0xF8C300, 0.75f, 0.5f, 0.08f), Star(0xF8C300, 0.62f, 0.42f, 0.03f),
         Star(0xF8C300, 0.75f, 0.37f, 0.03f), Star(0xF8C300, 0.88f, 0.42f, 0.03f)}),
      C("TH", "Thailand", as, "thai", 55, 0x1D4FA3, 0xF2F2F2,
        {Fill(0xA51931), Rect(kWhite, 0, 1.0f / 6, 1.5f, 5.0f / 6), Rect(0x2D2A4A, 0, 2.0f / 6, 1.5f, 4.0f / 6)}),
      C("VN", "Vietnam", as, "vietnamese", 56, 0xC8102E, 0xF2F2F2,
        {Fill(0xDA251D), Star(0xFFFF00, 0.75f, 0.52f, 0.3f)}),
      C("OM", "Oman", as, "arabic", 54, 0xC8102E, 0xF2F2F2,
        {Fill(0xDB161B), Rect(kWhite, 0.375f, 0, 1.5f, 1.0f / 3), Rect(0x008000, 0.375f, 2.0f / 3, 1.5f, 1)}),
      C("JO", "Jordan", as, "arabic", 58, 0xF2F2F2, 0xC8102E,
        With(HBands({kBlack, kWhite, 0x007A3D}),
             {Tri(0xCE1126, 0, 0, 0.7f, 0.5f, 0, 1), Star(kWhite, 0.22f, 0.5f, 0.07f)})),
      C("SY", "Syria", as, "arabic", 55, 0xC8102E, 0xF2F2F2,
        With(HBands({0xCE1126, kWhite, kBlack}),
             {Star(0x007A3D, 0.55f, 0.5f, 0.1f), Star(0x007A3D, 0.95f, 0.5f, 0.1f)})),
      C("BH", "Bahrain", as, "arabic", 53, 0xC8102E, 0xF2F2F2, Serrated(0xCE1126, 0.35f, 5)),
      C("KG", "Kyrgyzstan", as, "uzbek", 52, 0xC8102E, 0xF6C800,
        {Fill(0xE8112D), Star(0xFFEF00, 0.75f, 0.5f, 0.3f), Disc(0xFFEF00, 0.75f, 0.5f, 0.17f),
         Ring(0xE8112D, 0.75f, 0.5f, 0.11f, 0.025f)}),
      C("SG", "Singapore", as, "malay", 48, 0xC8102E, 0xF2F2F2,
        {Rect(0xEF3340, 0, 0, 1.5f, 0.5f), Rect(kWhite, 0, 0.5f, 1.5f, 1), Crescent(kWhite, 0.27f, 0.25f, 0.15f, 0.05f),
         Star(kWhite, 0.45f, 0.13f, 0.035f), Star(kWhite, 0.54f, 0.21f, 0.035f), Star(kWhite, 0.51f, 0.33f, 0.035f),
         Star(kWhite, 0.39f, 0.33f, 0.035f), Star(kWhite, 0.36f, 0.21f, 0.035f)}),
      C("KW", "Kuwait", as, "arabic", 54, 0x1D4FA3, 0xF2F2F2,
        With(HBands({0x007A3D, kWhite, 0xCE1126}),
             {Rect(kBlack, 0, 0, 0.25f, 1), Tri(kBlack, 0.25f, 0, 0.5f, 1.0f / 3, 0.25f, 0.5f),
              Tri(kBlack, 0.25f, 0.5f, 0.5f, 2.0f / 3, 0.25f, 1), Rect(kBlack, 0.25f, 1.0f / 3, 0.5f, 2.0f / 3)})),
      C("LB", "Lebanon", as, "arabic", 52, 0xC8102E, 0xF2F2F2,
        {Fill(0xED1C24), Rect(kWhite, 0, 0.25f, 1.5f, 0.75f), Tri(0x00A651, 0.75f, 0.3f, 0.55f, 0.68f, 0.95f, 0.68f)}),

      // Africa
      C("NG", "Nigeria", af, "nigerian", 78, 0x138A3E, 0xF2F2F2, VBands({0x008751, kWhite, 0x008751})),
      C("SN", "Senegal", af, "senegalese", 79, 0xF2F2F2, 0x138A3E,
        With(VBands({0x00853F, 0xFDEF42, 0xE31B23}), {Star(0x00853F, 0.75f, 0.52f, 0.14f)})),
      C("MA", "Morocco", af, "maghreb", 80, 0xC8102E, 0x138A3E,
        {Fill(0xC1272D), Star(0x006233, 0.75f, 0.52f, 0.24f), Star(0xC1272D, 0.75f, 0.52f, 0.15f)}),
      C("EG", "Egypt", af, "egyptian", 74, 0xC8102E, 0xF2F2F2,
        With(HBands({0xCE1126, kWhite, kBlack}), {Disc(0xC09300, 0.75f, 0.5f, 0.1f)})),
      C("GH", "Ghana", af, "ghanaian", 73, 0xF2F2F2, 0xC8102E,
        With(HBands({0xCE1126, 0xFCD116, 0x006B3F}), {Star(kBlack, 0.75f, 0.52f, 0.14f)})),
      C("CM", "Cameroon", af, "cameroonian", 74, 0x138A3E, 0xC8102E,
        With(VBands({0x007A5E, 0xCE1126, 0xFCD116}), {Star(0xFCD116, 0.75f, 0.52f, 0.13f)})),
      C("CI", "Ivory Coast", af, "ivorian", 77, 0xF47A20, 0xF2F2F2, VBands({0xF77F00, kWhite, 0x009E60})),
      C("DZ", "Algeria", af, "maghreb", 75, 0xF2F2F2, 0x138A3E,
        {Rect(0x006233, 0, 0, 0.75f, 1), Rect(kWhite, 0.75f, 0, 1.5f, 1), Crescent(0xD21034, 0.72f, 0.5f, 0.25f, 0.07f),
         Star(0xD21034, 0.86f, 0.5f, 0.09f)}),
      C("TN", "Tunisia", af, "maghreb", 70, 0xC8102E, 0xF2F2F2,
        {Fill(0xE70013), Disc(kWhite, 0.75f, 0.5f, 0.25f), Crescent(0xE70013, 0.72f, 0.5f, 0.19f, 0.05f),
         Star(0xE70013, 0.82f, 0.5f, 0.08f)}),
      C("ML", "Mali", af, "malian", 68, 0xF6C800, 0x138A3E, VBands({0x14B53A, 0xFCD116, 0xCE1126})),
      C("ZA", "South Africa", af, "southafrican", 66, 0xF6C800, 0x138A3E,
        {Rect(0xE03C31, 0, 0, 1.5f, 0.5f), Rect(0x001489, 0, 0.5f, 1.5f, 1), Rect(kWhite, 0, 0.36f, 1.5f, 0.64f),
         Rect(0x007749, 0, 0.4f, 1.5f, 0.6f), Tri(kWhite, 0, 0.06f, 0.66f, 0.5f, 0, 0.94f),
         Tri(0x007749, 0, 0.12f, 0.58f, 0.5f, 0, 0.88f), Tri(0xFFB612, 0, 0.2f, 0.46f, 0.5f, 0, 0.8f),
         Tri(kBlack, 0, 0.26f, 0.37f, 0.5f, 0, 0.74f)}),
      C("CD", "DR Congo", af, "congolese", 64, 0x6CABDD, 0xC8102E,
        {Fill(0x007FFF), Sash(0xF7D618, 0, 1, 1.5f, 0, 0.16f), Sash(0xCE1021, 0, 1, 1.5f, 0, 0.11f),
         Star(0xF7D618, 0.25f, 0.22f, 0.13f)}),
      C("BF", "Burkina Faso", af, "burkinabe", 63, 0xC8102E, 0x138A3E,
        {Rect(0xEF2B2D, 0, 0, 1.5f, 0.5f), Rect(0x009E49, 0, 0.5f, 1.5f, 1), Star(0xFCD116, 0.75f, 0.5f, 0.15f)}),
      C("GN", "Guinea", af, "guinean", 60, 0xC8102E, 0xF6C800, VBands({0xCE1126, 0xFCD116, 0x009460})),
      C("ZM", "Zambia", af, "zambian", 58, 0x138A3E, 0xF2F2F2,
        {Fill(0x198A00), Rect(0xDE2010, 1.05f, 0.4f, 1.2f, 1), Rect(kBlack, 1.2f, 0.4f, 1.35f, 1),
         Rect(0xEF7D00, 1.35f, 0.4f, 1.5f, 1), Crescent(0xEF7D00, 1.27f, 0.2f, 0.12f, 0.06f)}),
      C("KE", "Kenya", af, "kenyan", 55, 0xC8102E, 0x138A3E,
        {Rect(kBlack, 0, 0, 1.5f, 0.3f), Rect(kWhite, 0, 0.3f, 1.5f, 0.35f), Rect(0xBB0000, 0, 0.35f, 1.5f, 0.65f),
         Rect(kWhite, 0, 0.65f, 1.5f, 0.7f), Rect(0x006600, 0, 0.7f, 1.5f, 1), Disc(0xBB0000, 0.75f, 0.5f, 0.2f),
         Rect(kBlack, 0.7f, 0.32f, 0.8f, 0.68f)}),
      C("AO", "Angola", af, "angolan", 57, 0xC8102E, 0x1A1A1A,
        {Rect(0xCC092F, 0, 0, 1.5f, 0.5f), Rect(kBlack, 0, 0.5f, 1.5f, 1), Ring(0xFFCB00, 0.75f, 0.5f, 0.17f, 0.04f),
         Star(0xFFCB00, 0.75f, 0.5f, 0.07f)}),
      C("GA", "Gabon", af, "gabonese", 56, 0xF6C800, 0x138A3E, HBands({0x009E60, 0xFCD116, 0x3A75C4})),
      C("CV", "Cape Verde", af, "capeverdean", 58, 0x1D4FA3, 0xF2F2F2,
        {Fill(0x003893), Rect(kWhite, 0, 0.52f, 1.5f, 0.72f), Rect(0xCF2027, 0, 0.58f, 1.5f, 0.66f),
         Ring(0xF7D116, 0.55f, 0.62f, 0.22f, 0.03f)}),
      C("UG", "Uganda", af, "ugandan", 54, 0xF6C800, 0x1A1A1A,
        With(HBands({kBlack, 0xFCDC04, 0xD90000, kBlack, 0xFCDC04, 0xD90000}), {Disc(kWhite, 0.75f, 0.5f, 0.2f)})),
      C("BJ", "Benin", af, "beninese", 53, 0xF6C800, 0x138A3E,
        {Rect(0x008751, 0, 0, 0.6f, 1), Rect(0xFCD116, 0.6f, 0, 1.5f, 0.5f), Rect(0xE8112D, 0.6f, 0.5f, 1.5f, 1)}),
  };
}
}  // namespace

const std::vector<Country>& Countries::All() {
  // Built on the first call, and by the language's rules only once even if threads race to it. The
  // vector is const and never resized, so references and pointers to its rows stay valid while the
  // program runs.
  static const std::vector<Country> all = Build();
  return all;
}

const std::vector<Country>& Countries::ClubCountries() {
  // The 16 must match the block of club rows at the top of Build. These are copies, so a club
  // country has a different address here than in All or from Find: compare countries by code, not
  // by pointer.
  static const std::vector<Country> clubs(All().begin(), All().begin() + 16);
  return clubs;
}

// Looks through the rows in order for an exact match, so case counts: "EN" is found and "en" is
// not. The caller must check for null, which means an unknown code, and does not own the row it
// gets.
const Country* Countries::Find(std::string_view code) {
  for (const Country& c : All())
    if (c.code == code) return &c;
  return nullptr;
}

// Returns pointers into the table in row order, so a region's club countries come before its other
// ones. No row has Region::World, so asking for it gives an empty list rather than all countries.
std::vector<const Country*> Countries::OfRegion(Region region) {
  std::vector<const Country*> out;
  for (const Country& c : All())
    if (c.region == region) out.push_back(&c);
  return out;
}

// Compares codes rather than addresses, because the club list holds copies. An unknown code simply
// gives false.
bool Countries::IsClubCountry(std::string_view code) {
  const auto& clubs = ClubCountries();
  return std::any_of(clubs.begin(), clubs.end(), [&](const Country& c) { return c.code == code; });
}

std::string Countries::RegionName(Region region) {
  switch (region) {
    case Region::Europe:
      return "europe";
    case Region::America:
      return "america";
    case Region::Asia:
      return "asia";
    case Region::Africa:
      return "africa";
    case Region::World:
      return "world";
    // Catches every other value, so the function always returns a name. A region added to the enum
    // without a case here would quietly become "none", and RegionCode would turn that into "NO".
    default:
      return "none";
  }
}

// Makes the code from the first two letters of the name: "europe" gives "EU". One letter would not
// be enough, as America, Asia and Africa give "AM", "AS" and "AF". A new region's name needs a
// first pair of letters that no other has.
std::string Countries::RegionCode(Region region) {
  std::string name = RegionName(region);
  // The arithmetic shifts a lower-case letter to upper case ('e' is 4 after 'a', so it becomes
  // 'E'), which needs names of at least two letters from a to z. The braces make a string of these
  // two characters; the same pair in parentheses would be read as a count and a fill character.
  return {static_cast<char>(name[0] - 'a' + 'A'), static_cast<char>(name[1] - 'a' + 'A')};
}
