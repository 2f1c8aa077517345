/*
 * Opens fonts, wraps and measures text, finds the size that fits a box and keeps rendered texts as
 * textures. Fit and Get both measure through Block and WrapText, so equal fonts, sizes and wrap
 * widths break into equal lines. Fit measures with the colour markup stripped, while Get splits it
 * into plain text and a colour per byte, then renders the tintable, coloured and outline parts
 * separately. Get stamps an entry with the current frame and EndFrame frees the stale ones, so a
 * pointer from Get should not be kept across frames.
 */
#include "app/window/text_cache.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/log.h"
#include "platform/text_markup.h"

namespace snugwin {
namespace {
const char* kFontDir = "/usr/share/fonts/truetype/nanum/";
// How many EndFrame calls an entry may go without a Get before its textures are freed.
constexpr uint64_t kKeepFrames = 300;
constexpr size_t kMaxFits = 4096;

int WidthOf(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  // Empty or unmeasurable text counts as 0 wide, so it fits any positive width.
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Byte offsets where each UTF-8 character starts.
std::vector<size_t> CharStarts(const std::string& s) {
  std::vector<size_t> at;
  for (size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) at.push_back(i);
  return at;
}

// Splits a word too wide for a line of its own between characters. Full lines go to `lines`; the
// tail stays in `line`, so the next word can still join it.
void BreakWord(TTF_Font* font, const std::string& word, int width, std::vector<std::string>& lines, std::string& line) {
  auto starts = CharStarts(word);
  // The end offset closes the last character, so each one is the span between two neighbouring
  // starts.
  starts.push_back(word.size());
  for (size_t i = 0; i + 1 < starts.size(); ++i) {
    std::string ch = word.substr(starts[i], starts[i + 1] - starts[i]);
    // The empty check lets a single character wider than the limit take a line, instead of pushing
    // empty lines before it.
    if (!line.empty() && WidthOf(font, line + ch) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += ch;
  }
}

int AlignedX(plat::TextAlign align, int blockWidth, int lineWidth) {
  switch (align) {
    case plat::TextAlign::Left: return 0;
    case plat::TextAlign::Right: return blockWidth - lineWidth;
    case plat::TextAlign::Centre: break;
  }
  return (blockWidth - lineWidth) / 2;
}

}  // namespace

std::string FontBook::FileFor(const std::string& fontName) {
  // Both faces carry Hangul and Latin, so a text in the "wrong" font still shows.
  if (fontName == "Location_Font_En") return std::string(kFontDir) + "NanumBarunGothic.ttf";
  return std::string(kFontDir) + "NanumGothic.ttf";
}

FontBook::~FontBook() {
  // The book owns its fonts, so it must be destroyed before SDL_ttf is shut down.
  for (auto& [key, font] : open_) TTF_CloseFont(font);
}

TTF_Font* FontBook::Get(const std::string& fontName, int pixelSize) { return Open(fontName, pixelSize, 0); }

TTF_Font* FontBook::GetOutlined(const std::string& fontName, int pixelSize, int outline) {
  return Open(fontName, pixelSize, outline);
}

TTF_Font* FontBook::Open(const std::string& fontName, int pixelSize, int outline) {
  std::string file = FileFor(fontName);
  if (!std::filesystem::exists(file)) file = FileFor("");
  // Keyed by the file actually used, so names that fall back to the same file share one open font.
  auto key = std::make_tuple(file, pixelSize, outline);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  // A failure is remembered per file, for all sizes, so a bad font is logged once and not reopened
  // for every label.
  if (failed_.count(file)) return nullptr;
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  if (!font) {
    failed_[file] = true;
    plat::Log::Error("Font " + file + " could not be opened (" + TTF_GetError() + "); its labels are not drawn");
    return nullptr;
  }
  // The outline is a setting of the open font itself, so an outlined face needs its own handle and
  // the width is part of the key.
  if (outline > 0) TTF_SetFontOutline(font, outline);
  open_[key] = font;
  return font;
}

// Gives at least one line, even for empty text, which Block's height relies on. "a\n\nb" gives
// "a", "" and "b"; a width of 0 or less breaks only at line breaks.
std::vector<std::string> WrapText(TTF_Font* font, const std::string& text, int width) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    if (width <= 0) {
      lines.push_back(paragraph);
    } else {
      std::string line;
      size_t at = 0;
      bool any = false;
      // The <= lets an empty paragraph through once; the last word sets `at` past the end to stop
      // the loop.
      while (at <= paragraph.size()) {
        size_t space = paragraph.find(' ', at);
        std::string word = paragraph.substr(at, space == std::string::npos ? std::string::npos : space - at);
        at = space == std::string::npos ? paragraph.size() + 1 : space + 1;
        // Runs of blanks give empty words; dropping them squeezes the run to one blank, which Get
        // has to allow for when it assigns colours.
        if (word.empty()) continue;
        any = true;
        std::string joined = line.empty() ? word : line + " " + word;
        if (WidthOf(font, joined) <= width) {
          line = std::move(joined);
          continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
        if (WidthOf(font, word) <= width)
          line = word;
        else
          BreakWord(font, word, width, lines, line);
      }
      // A paragraph without words still takes an empty line, so blank lines keep their height.
      if (!line.empty() || !any) lines.push_back(line);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// The textures belong to the renderer, so the cache must be destroyed before it.
TextCache::~TextCache() {
  for (auto& [key, e] : entries_) {
    SDL_DestroyTexture(e.texture);
    if (e.outline) SDL_DestroyTexture(e.outline);
    if (e.accent) SDL_DestroyTexture(e.accent);
  }
}

TextSize TextCache::Block(TTF_Font* font, const std::string& text, int wrapWidth) {
  auto lines = WrapText(font, text, wrapWidth);
  TextSize s;
  for (const auto& l : lines) s.w = std::max(s.w, WidthOf(font, l));
  // The last line counts its full height and the earlier ones the line skip: three lines with skip
  // 20 and height 18 make 58.
  s.h = int(lines.size() - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font);
  return s;
}

TextFit TextCache::Fit(const TextRequest& r) {
  FitKey key{r.font, r.text, r.pixelSize, r.minPixelSize, r.boxWidth, r.boxHeight, r.wrap, r.shrink};
  if (auto it = fits_.find(key); it != fits_.end()) return it->second;
  const int wrapWidth = r.wrap ? r.boxWidth : 0;
  const std::string plain = plat::StripColorMarkup(r.text);
  auto at = [&](int px) -> std::pair<bool, TextFit> {
    TTF_Font* f = fonts_.Get(r.font, px);
    // A font that cannot be opened reports a fit of size zero, which skips the search below.
    if (!f) return {true, TextFit{px, wrapWidth, {}}};
    TextFit fit{px, wrapWidth, Block(f, plain, wrapWidth)};
    // A box side of 0 means no limit in that direction.
    bool fits = (!r.boxWidth || fit.size.w <= r.boxWidth) && (!r.boxHeight || fit.size.h <= r.boxHeight);
    return {fits, fit};
  };
  const int most = std::clamp(r.pixelSize, kMinPixels, kMaxPixels);
  // Capped by `most`, so a minimum above the wanted size does not turn the range around.
  const int least = std::clamp(r.minPixelSize, kMinPixels, most);
  auto [fits, best] = at(most);
  if (!fits && r.shrink && (r.boxWidth || r.boxHeight)) {
    // Taller text is never narrower, so the sizes that fit are the ones below some size.
    int lo = least, hi = most - 1;
    // The smallest size is the answer when nothing fits, even if it overflows the box.
    best = at(least).second;
    // Binary search for the largest size that fits. With least 10, most 40 and 23 the largest fit,
    // it tries 24, 16, 20, 22 and 23.
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      auto [ok, fit] = at(mid);
      if (ok) {
        best = fit;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  // Results are returned by value, so emptying the map does not disturb sizes already handed out.
  if (fits_.size() >= kMaxFits) fits_.clear();  // counters make a new text every few seconds
  return fits_.emplace(key, best).first->second;
}

namespace {
// The plain text and, per byte, the palette entry its span gives (-1: the label's colour).
struct Spans {
  std::string plain;
  // Kept as long as `plain`: an uncoloured "ab" followed by a coloured "c" gives -1, -1, 0.
  std::vector<int> colorAt;
  std::vector<plat::Color> palette;
};
Spans SpansOf(const std::string& text) {
  Spans s;
  for (const plat::TextRun& run : plat::ParseColorRuns(text)) {
    s.plain += run.text;
    int entry = -1;
    if (run.color) {
      entry = int(s.palette.size());
      s.palette.push_back(*run.color);
    }
    s.colorAt.insert(s.colorAt.end(), run.text.size(), entry);
  }
  return s;
}
}  // namespace

const TextCache::Entry* TextCache::Get(const std::string& font, int pixelSize, const std::string& text, int wrapWidth,
                                       plat::TextAlign align, int outlinePixels) {
  // Clamped before the key is built, so sizes beyond the limits share one entry.
  pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
  Key key{font, pixelSize, text, wrapWidth, int(align), outlinePixels};
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* f = fonts_.Get(font, pixelSize);
  const Spans spans = SpansOf(text);
  // Nothing is stored for a missing font or empty text, so a null result is worked out again on
  // the next call.
  if (!f || spans.plain.empty()) return nullptr;
  TTF_Font* o = outlinePixels > 0 ? fonts_.GetOutlined(font, pixelSize, outlinePixels) : nullptr;
  const auto lines = WrapText(f, spans.plain, wrapWidth);
  // Each wrapped line's bytes in the plain text, for their spans' colours. Wrapping drops the
  // breaks and squeezes runs of blanks, so the lines are walked along the text, not searched in it.
  std::vector<std::vector<int>> lineColors;
  for (size_t i = 0, at = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    std::vector<int> colors;
    // Skips the blanks or line break that wrapping dropped before this line.
    if (!l.empty())
      while (at < spans.plain.size() && spans.plain[at] != l[0]) ++at;
    for (size_t j = 0; j < l.size(); ++j) {
      colors.push_back(at < spans.colorAt.size() ? spans.colorAt[at] : -1);
      if (at < spans.plain.size()) ++at;
      // Skips the rest of a squeezed run: for "a  b" wrapped to "a b", the walk goes from byte 1
      // to byte 3, where b is. It waits for the line's last blank in a row, so runs kept by
      // unwrapped text still match byte by byte.
      if (l[j] == ' ' && (j + 1 == l.size() || l[j + 1] != ' '))
        while (at < spans.plain.size() && spans.plain[at] == ' ') ++at;
    }
    lineColors.push_back(std::move(colors));
  }
  const TextSize block = Block(f, spans.plain, wrapWidth);
  // Room for the outline on every side. If the outlined face could not be opened, the text is
  // drawn without one and needs no padding.
  const int pad = o ? outlinePixels : 0;
  enum class Ink { Plain, Accent, All };
  // Plain: the label's own runs in white, to be tinted; Accent: the coloured runs in their colours.
  auto render = [&](TTF_Font* face, int shift, Ink ink) -> SDL_Texture* {
    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, block.w + 2 * pad, block.h + 2 * pad, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return nullptr;
    SDL_FillRect(canvas, nullptr, 0);
    // Skip and widths come from the plain face even when the outlined one is drawn, so both layers
    // share the same layout.
    const int skip = TTF_FontLineSkip(f);
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string& l = lines[i];
      // An outlined face draws its image larger by the outline on each side, so it starts `shift`
      // earlier. With an outline of 2, plain glyphs start at x 2 and the outline image at 0.
      const int lineX = pad + AlignedX(align, block.w, WidthOf(f, l)) - shift;
      for (size_t from = 0; from < l.size();) {
        const int color = ink == Ink::All ? -1 : lineColors[i][from];
        size_t to = from + 1;
        while (to < l.size() && (ink == Ink::All || lineColors[i][to] == color)) ++to;
        const std::string piece = l.substr(from, to - from);
        // Placed by the width of all the text before it on the line, so a piece skipped in this
        // layer leaves its gap for the other layer to fill.
        const int pieceX = lineX + WidthOf(f, l.substr(0, from));
        // Advanced before the skip below, which would otherwise repeat the same piece forever.
        from = to;
        if ((ink == Ink::Plain && color >= 0) || (ink == Ink::Accent && color < 0)) continue;
        // Span colours come from two hex digits each, so they are whole bytes.
        auto byte = [](float channel) { return Uint8(std::lround(channel * 255.0f)); };
        const plat::Color* span = color >= 0 ? &spans.palette[size_t(color)] : nullptr;
        const SDL_Color c =
            span ? SDL_Color{byte(span->r), byte(span->g), byte(span->b), 255} : SDL_Color{255, 255, 255, 255};
        SDL_Surface* run = TTF_RenderUTF8_Blended(face, piece.c_str(), c);
        if (!run) {
          plat::Log::Error(std::string("Text could not be rendered: ") + TTF_GetError());
          continue;
        }
        // Copies colour and alpha unchanged; blending onto the clear canvas would darken the soft
        // glyph edges.
        SDL_SetSurfaceBlendMode(run, SDL_BLENDMODE_NONE);
        SDL_Rect at{pieceX, pad + int(i) * skip - shift, run->w, run->h};
        SDL_BlitSurface(run, nullptr, canvas, &at);
        SDL_FreeSurface(run);
      }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, canvas);
    SDL_FreeSurface(canvas);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
  };
  Entry e;
  const bool coloured = !spans.palette.empty();
  e.texture = render(f, 0, coloured ? Ink::Plain : Ink::All);
  // Only the main texture is required. A failed accent or outline stays null and is checked for
  // before it is destroyed.
  if (!e.texture) return nullptr;
  if (coloured) e.accent = render(f, 0, Ink::Accent);
  if (o) e.outline = render(o, outlinePixels, Ink::All);
  // The size without padding: an 80 x 20 block with an outline of 2 has textures of 84 x 24, to be
  // drawn 2 pixels up and left.
  e.w = block.w;
  e.h = block.h;
  e.outlinePixels = pad;
  e.lastUsed = frame_;
  return &entries_.emplace(key, e).first->second;
}

void TextCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used at frame 0 survives while the count is at most 300 and goes at 301.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      if (it->second.outline) SDL_DestroyTexture(it->second.outline);
      if (it->second.accent) SDL_DestroyTexture(it->second.accent);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace snugwin
