// Textured parallelograms and filled rectangles drawn straight into the headless surface. SDL's
// software renderer falls to per-pixel generic loops for tinted, rotated or mirrored copies; sampling
// here with integer blending keeps a busy frame within a few milliseconds.
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/gfx/detail/GraphicsState.h"

namespace twelve::gfx {

namespace {

// The drawable area: the surface, cut by the innermost clip.
SDL_Rect Bounds() {
  auto& g = G();
  SDL_Rect r{0, 0, g.surface->w, g.surface->h};
  if (!g.clips.empty()) {
    SDL_Rect out;
    if (!SDL_IntersectRect(&r, &g.clips.back(), &out)) return SDL_Rect{0, 0, 0, 0};
    r = out;
  }
  return r;
}

// Linear mix of two packed ARGB pixels, w in 0..256 (two channels per multiply).
inline Uint32 Lerp(Uint32 p, Uint32 q, Uint32 w) {
  Uint32 iw = 256 - w;
  Uint32 rb = (((p & 0x00FF00FFu) * iw + (q & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
  Uint32 ag = (((p >> 8) & 0x00FF00FFu) * iw + ((q >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
  return rb | ag;
}

// Multiplies each channel of a packed pixel by m (0..256 each).
inline Uint32 Modulate(Uint32 p, Uint32 mr, Uint32 mg, Uint32 mb, Uint32 ma) {
  return (((p >> 24) * ma >> 8) << 24) | ((((p >> 16) & 255) * mr >> 8) << 16) | ((((p >> 8) & 255) * mg >> 8) << 8) |
         ((p & 255) * mb >> 8);
}

inline Uint32 BlendOver(Uint32 dst, Uint32 src) {
  Uint32 a = src >> 24;
  if (a == 255) return src | 0xFF000000u;
  return Lerp(dst, src, a + (a >> 7)) | 0xFF000000u;
}

inline Uint32 To256(Uint8 v) { return v + (v >> 7); }

// Narrows [kMin, kMax) to the k where 0 <= f0 + df*k < 1; inv is 1 / df (0 when df is 0).
inline void NarrowSpan(float f0, float df, float inv, int& kMin, int& kMax) {
  if (inv == 0) {
    if (f0 < 0 || f0 >= 1) kMax = kMin;
    return;
  }
  float a = -f0 * inv, b = (1 - f0) * inv;
  if (df < 0) std::swap(a, b);
  // Clamped first so the conversions stay in range for far-off quads.
  auto ceilClamped = [](float x, int lo, int hi) {
    x = std::clamp(x - 1e-4f, static_cast<float>(lo), static_cast<float>(hi));
    int i = static_cast<int>(x);
    return i + (static_cast<float>(i) < x ? 1 : 0);
  };
  int from = ceilClamped(a, kMin, kMax), to = ceilClamped(b, kMin, kMax);
  kMin = std::max(kMin, from);
  kMax = std::min(kMax, to);
}

}  // namespace

namespace {

// What one row of a quad draws from: texels addressed in logical coordinates (the clear border is at
// -1 and w), the source bounds, tint and fixed-point steps.
struct SpanSource {
  const Uint32* base;
  int pitch;
  int sx0, sy0, sx1, sy1;  // inclusive texel bounds of the source rectangle
  Uint32 tr, tg, tb, ta;
};

// One row. Clamp: keep samples inside the source rectangle (slices); otherwise the border makes
// samples up to one texel outside safe. Plain: no tint.
#if defined(__SSE2__)
// Two pixels widened to 16-bit lanes: [b0 g0 r0 a0 b1 g1 r1 a1].
inline __m128i Widen(__m128i v) { return _mm_unpacklo_epi8(v, _mm_setzero_si128()); }
inline __m128i WidenHigh(__m128i v) { return _mm_unpackhi_epi8(v, _mm_setzero_si128()); }
// Lerp of 16-bit lanes with weights w (0..256 per lane): (a * (256 - w) + b * w) >> 8.
inline __m128i Lerp16(__m128i a, __m128i b, __m128i w) {
  __m128i iw = _mm_sub_epi16(_mm_set1_epi16(256), w);
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, iw), _mm_mullo_epi16(b, w)), 8);
}
// Source over destination for two widened pixels (source alpha taken per pixel).
inline __m128i Over16(__m128i d, __m128i s) {
  __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  a = _mm_add_epi16(a, _mm_srli_epi16(a, 7));
  return Lerp16(d, s, a);
}
#endif

// One row. Clamp: keep samples inside the source rectangle (slices); otherwise the border makes
// samples up to one texel outside safe. Plain: no tint.
template <bool kNearest, bool kClamp, bool kPlain>
void DrawSpan(const SpanSource& s, Uint32* row, int kMin, int kMax, int fu, int fv, int dux, int dvx) {
#if defined(__SSE2__)
  const __m128i tint = _mm_set_epi16(short(s.ta), short(s.tr), short(s.tg), short(s.tb), short(s.ta), short(s.tr),
                                     short(s.tg), short(s.tb));
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  auto shade = [&](__m128i t16) { return kPlain ? t16 : _mm_srli_epi16(_mm_mullo_epi16(t16, tint), 8); };
#endif
  if constexpr (kNearest) {
    // Upright: one texel row serves the whole span; columns step in fixed point (exactly one texel
    // per pixel when unscaled, which loads four texels at once).
    int iy = (fv >> 16) - 256;
    if constexpr (kClamp) iy = std::clamp(iy, s.sy0, s.sy1);
    const Uint32* trow = s.base + iy * s.pitch;
    auto column = [&](int f) {
      int ix = (f >> 16) - 256;
      if constexpr (kClamp) ix = std::clamp(ix, s.sx0, s.sx1);
      return ix;
    };
    int k = kMin;
#if defined(__SSE2__)
    bool unit = dux == 65536 && !kClamp;
    for (; k + 4 <= kMax; k += 4, fu += 4 * dux) {
      __m128i t;
      if (unit) {
        t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(trow + column(fu)));
      } else {
        t = _mm_set_epi32(static_cast<int>(trow[column(fu + 3 * dux)]), static_cast<int>(trow[column(fu + 2 * dux)]),
                          static_cast<int>(trow[column(fu + dux)]), static_cast<int>(trow[column(fu)]));
      }
      __m128i alpha = _mm_srli_epi32(t, 24);
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF) continue;
      auto* out = reinterpret_cast<__m128i*>(row + k);
      if (s.ta == 256 && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == 0xFFFF) {
        // Four opaque texels cover what is below: no blending.
        _mm_storeu_si128(out, kPlain ? t : _mm_packus_epi16(shade(Widen(t)), shade(WidenHigh(t))));
        continue;
      }
      __m128i d = _mm_loadu_si128(out);
      __m128i lo = Over16(Widen(d), shade(Widen(t))), hi = Over16(WidenHigh(d), shade(WidenHigh(t)));
      _mm_storeu_si128(out, _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    }
#endif
    for (; k < kMax; ++k, fu += dux) {
      Uint32 t = trow[column(fu)];
      if (!(t >> 24)) continue;
      if constexpr (!kPlain) t = Modulate(t, s.tr, s.tg, s.tb, s.ta);
      row[k] = BlendOver(row[k], t);
    }
    return;
  }
  for (int k = kMin; k < kMax; ++k, fu += dux, fv += dvx) {
    // The 1 << 24 bias keeps the fixed-point values positive, so shifts floor.
    int ix = (fu >> 16) - 256, iy = (fv >> 16) - 256;
    Uint32 wx = (static_cast<Uint32>(fu) >> 8) & 255, wy = (static_cast<Uint32>(fv) >> 8) & 255;
    int ax = ix, bx = ix + 1, ay = iy, by = iy + 1;
    if constexpr (kClamp) {
      ax = std::clamp(ax, s.sx0, s.sx1), bx = std::clamp(bx, s.sx0, s.sx1);
      ay = std::clamp(ay, s.sy0, s.sy1), by = std::clamp(by, s.sy0, s.sy1);
    }
    const Uint32* r0 = s.base + ay * s.pitch;
    const Uint32* r1 = s.base + by * s.pitch;
    Uint32 p00 = r0[ax], p10 = r0[bx], p01 = r1[ax], p11 = r1[bx];
    if (!((p00 | p10 | p01 | p11) >> 24)) continue;
#if defined(__SSE2__)
    // Rows first (both columns at once), then the two columns.
    __m128i top = Widen(_mm_set_epi32(0, 0, static_cast<int>(p10), static_cast<int>(p00)));
    __m128i bottom = Widen(_mm_set_epi32(0, 0, static_cast<int>(p11), static_cast<int>(p01)));
    __m128i col = Lerp16(top, bottom, _mm_set1_epi16(static_cast<short>(wy)));
    __m128i t16 = shade(Lerp16(col, _mm_srli_si128(col, 8), _mm_set1_epi16(static_cast<short>(wx))));
    __m128i d16 = Widen(_mm_cvtsi32_si128(static_cast<int>(row[k])));
    __m128i out = _mm_packus_epi16(Over16(d16, t16), _mm_setzero_si128());
    row[k] = static_cast<Uint32>(_mm_cvtsi128_si32(out)) | 0xFF000000u;
#else
    Uint32 t = Lerp(Lerp(p00, p10, wx), Lerp(p01, p11, wx), wy);
    if constexpr (!kPlain) t = Modulate(t, s.tr, s.tg, s.tb, s.ta);
    row[k] = BlendOver(row[k], t);
#endif
  }
}

using SpanFn = void (*)(const SpanSource&, Uint32*, int, int, int, int, int, int);

SpanFn PickSpan(bool nearest, bool clamp, bool plain) {
  static const SpanFn table[8] = {DrawSpan<false, false, false>, DrawSpan<false, false, true>,
                                  DrawSpan<false, true, false>,  DrawSpan<false, true, true>,
                                  DrawSpan<true, false, false>,  DrawSpan<true, false, true>,
                                  DrawSpan<true, true, false>,   DrawSpan<true, true, true>};
  return table[(nearest ? 4 : 0) + (clamp ? 2 : 0) + (plain ? 1 : 0)];
}

}  // namespace

bool SoftDrawQuad(const Texture& texture, const Vec2 c[4], Rect src, SDL_Color tint) {
  auto& g = G();
  SDL_Surface* tex = texture.pixels();
  if (!g.surface || !tex || tex->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  Vec2 ex = c[1] - c[0], ey = c[3] - c[0];
  Vec2 off = c[2] - (c[1] + ey);
  if (std::fabs(off.x) > 0.5f || std::fabs(off.y) > 0.5f) return false;
  float det = ex.x * ey.y - ex.y * ey.x;
  if (std::fabs(det) < 1e-6f) return true;  // no area: nothing to draw
  SDL_RenderFlush(g.renderer);

  // Pixel -> (a, b) in the unit square of the quad, then -> texture pixels.
  float iax = ey.y / det, iay = -ey.x / det, ibx = -ex.y / det, iby = ex.x / det;
  float ux = iax * src.width, uy = iay * src.width, vx = ibx * src.height, vy = iby * src.height;
  SDL_Rect clip = Bounds();
  float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  int x0 = std::max(clip.x, PixelFloor(minX)), x1 = std::min(clip.x + clip.w, PixelCeil(maxX));
  int y0 = std::max(clip.y, PixelFloor(minY)), y1 = std::min(clip.y + clip.h, PixelCeil(maxY));
  if (x0 >= x1 || y0 >= y1) return true;

  int w = tex->w - 2, h = tex->h - 2;  // without the border
  SpanSource s;
  s.pitch = tex->pitch / 4;
  s.base = static_cast<const Uint32*>(tex->pixels) + s.pitch + 1;
  s.sx0 = std::max(0, PixelRound(src.x));
  s.sy0 = std::max(0, PixelRound(src.y));
  s.sx1 = std::min(w, PixelRound(src.x + src.width)) - 1;
  s.sy1 = std::min(h, PixelRound(src.y + src.height)) - 1;
  if (s.sx1 < s.sx0 || s.sy1 < s.sy0) return true;
  s.tr = To256(tint.r), s.tg = To256(tint.g), s.tb = To256(tint.b), s.ta = To256(tint.a);
  bool whole = s.sx0 == 0 && s.sy0 == 0 && s.sx1 == w - 1 && s.sy1 == h - 1;
  // Upright and near one texel per pixel (the usual case: vector sources are rasterised at about
  // their drawn size) takes the nearest texel; turned, mirrored or clearly scaled quads filter.
  bool upright = std::fabs(uy) < 1e-6f && std::fabs(vx) < 1e-6f;
  float sx = std::fabs(ux), sy = std::fabs(vy);
  if (upright && std::fabs(sx - 1) < 1e-3f && std::fabs(sy - 1) < 1e-3f) {
    ux = ux > 0 ? 1.0f : -1.0f;
    vy = vy > 0 ? 1.0f : -1.0f;
  }
  bool nearest = upright && sx > 0.75f && sx < 1.34f && sy > 0.75f && sy < 1.34f;
  bool plain = s.tr == 256 && s.tg == 256 && s.tb == 256 && s.ta == 256;
  SpanFn span = PickSpan(nearest, !whole, plain);

  const float one = 65536.0f;
  // Fixed-point steps and positions stay within int range even for degenerate, huge-scale quads.
  auto fixed = [one](float v) { return static_cast<int>(std::clamp(v, -16384.0f, 16384.0f) * one); };
  int dux = fixed(ux), dvx = fixed(vx);
  float invAx = std::fabs(iax) < 1e-9f ? 0.0f : 1 / iax, invBx = std::fabs(ibx) < 1e-9f ? 0.0f : 1 / ibx;
  float half = nearest ? 0.0f : 0.5f;  // bilinear samples sit between texel centres
  for (int y = y0; y < y1; ++y) {
    float py = y + 0.5f - c[0].y, px = x0 + 0.5f - c[0].x;
    float a = iax * px + iay * py, b = ibx * px + iby * py;
    int kMin = 0, kMax = x1 - x0;
    NarrowSpan(a, iax, invAx, kMin, kMax);
    NarrowSpan(b, ibx, invBx, kMin, kMax);
    if (kMin >= kMax) continue;
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(g.surface->pixels) + y * g.surface->pitch) + x0;
    float u = src.x + a * src.width + ux * kMin - half, v = src.y + b * src.height + vx * kMin - half;
    int fu = fixed(u) + (1 << 24), fv = fixed(v) + (1 << 24);
    span(s, row, kMin, kMax, fu, fv, dux, dvx);
  }
  return true;
}

bool SoftFillRect(Rect rect, SDL_Color color) {
  auto& g = G();
  if (!g.surface) return false;
  SDL_RenderFlush(g.renderer);
  SDL_Rect clip = Bounds();
  int x0 = std::max(clip.x, PixelRound(rect.x));
  int x1 = std::min(clip.x + clip.w, PixelRound(rect.x + rect.width));
  int y0 = std::max(clip.y, PixelRound(rect.y));
  int y1 = std::min(clip.y + clip.h, PixelRound(rect.y + rect.height));
  Uint32 src = (Uint32(color.a) << 24) | (Uint32(color.r) << 16) | (Uint32(color.g) << 8) | color.b;
  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(g.surface->pixels) + y * g.surface->pitch);
    int x = x0;
#if defined(__SSE2__)
    __m128i s16 = Widen(_mm_set1_epi32(static_cast<int>(src)));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; x + 4 <= x1; x += 4) {
      auto* out = reinterpret_cast<__m128i*>(row + x);
      __m128i d = _mm_loadu_si128(out);
      __m128i lo = Over16(Widen(d), s16), hi = Over16(WidenHigh(d), s16);
      _mm_storeu_si128(out, _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    }
#endif
    for (; x < x1; ++x) row[x] = BlendOver(row[x], src);
  }
  return true;
}

namespace {

// Bilinear sample of a bordered texture at (u, v) in texture pixels, clamped to its edge.
inline Uint32 SampleBilinear(const SDL_Surface* tex, float u, float v) {
  int w = tex->w - 2, h = tex->h - 2, pitch = tex->pitch / 4;
  const Uint32* base = static_cast<const Uint32*>(tex->pixels) + pitch + 1;
  float fu = std::clamp(u - 0.5f, -0.5f, w - 0.5f), fv = std::clamp(v - 0.5f, -0.5f, h - 0.5f);
  int ix = static_cast<int>(fu + 1) - 1, iy = static_cast<int>(fv + 1) - 1;  // floor for fu >= -1
  Uint32 wx = static_cast<Uint32>((fu - ix) * 256), wy = static_cast<Uint32>((fv - iy) * 256);
  const Uint32* r0 = base + iy * pitch;
  const Uint32* r1 = r0 + pitch;
  return Lerp(Lerp(r0[ix], r0[ix + 1], wx), Lerp(r1[ix], r1[ix + 1], wx), wy);
}

void FillTriangle(const SDL_Vertex& A, const SDL_Vertex& B, const SDL_Vertex& C, const SDL_Surface* tex,
                  const SDL_Rect& clip) {
  auto& g = G();
  float area = (B.position.x - A.position.x) * (C.position.y - A.position.y) -
               (B.position.y - A.position.y) * (C.position.x - A.position.x);
  if (!std::isfinite(area) || std::fabs(area) < 1e-6f) return;
  float minX = std::min({A.position.x, B.position.x, C.position.x}), maxX = std::max({A.position.x, B.position.x, C.position.x});
  float minY = std::min({A.position.y, B.position.y, C.position.y}), maxY = std::max({A.position.y, B.position.y, C.position.y});
  int x0 = std::max(clip.x, PixelFloor(minX)), x1 = std::min(clip.x + clip.w, PixelCeil(maxX));
  int y0 = std::max(clip.y, PixelFloor(minY)), y1 = std::min(clip.y + clip.h, PixelCeil(maxY));
  if (x0 >= x1 || y0 >= y1) return;
  float inv = 1 / area;
  // Barycentric weights of B and C as linear functions of the pixel centre.
  auto weights = [&](float px, float py, float& wb, float& wc) {
    wb = ((px - A.position.x) * (C.position.y - A.position.y) - (py - A.position.y) * (C.position.x - A.position.x)) * inv;
    wc = ((B.position.x - A.position.x) * (py - A.position.y) - (B.position.y - A.position.y) * (px - A.position.x)) * inv;
  };
  float b00, c00, b10, c10, b01, c01;
  weights(x0 + 0.5f, y0 + 0.5f, b00, c00);
  weights(x0 + 1.5f, y0 + 0.5f, b10, c10);
  weights(x0 + 0.5f, y0 + 1.5f, b01, c01);
  float dbx = b10 - b00, dcx = c10 - c00, dby = b01 - b00, dcy = c01 - c00;
  auto channel = [&](float wa, float wb, float wc, Uint8 a, Uint8 b, Uint8 c) { return wa * a + wb * b + wc * c; };
  float tw = tex ? static_cast<float>(tex->w - 2) : 0, th = tex ? static_cast<float>(tex->h - 2) : 0;
  for (int y = y0; y < y1; ++y) {
    float wb = b00 + dby * (y - y0), wc = c00 + dcy * (y - y0);
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(g.surface->pixels) + y * g.surface->pitch);
    for (int x = x0; x < x1; ++x, wb += dbx, wc += dcx) {
      float wa = 1 - wb - wc;
      // A small tolerance closes the seams between triangles that share an edge.
      if (wa < -1e-5f || wb < -1e-5f || wc < -1e-5f) continue;
      float r = channel(wa, wb, wc, A.color.r, B.color.r, C.color.r);
      float gg = channel(wa, wb, wc, A.color.g, B.color.g, C.color.g);
      float bb = channel(wa, wb, wc, A.color.b, B.color.b, C.color.b);
      float al = channel(wa, wb, wc, A.color.a, B.color.a, C.color.a);
      if (tex) {
        float u = (wa * A.tex_coord.x + wb * B.tex_coord.x + wc * C.tex_coord.x) * tw;
        float v = (wa * A.tex_coord.y + wb * B.tex_coord.y + wc * C.tex_coord.y) * th;
        Uint32 t = SampleBilinear(tex, u, v);
        constexpr float k = 1.0f / 255;
        r *= ((t >> 16) & 255) * k, gg *= ((t >> 8) & 255) * k, bb *= (t & 255) * k, al *= (t >> 24) * k;
      }
      Uint32 a8 = static_cast<Uint32>(std::clamp(al, 0.0f, 255.0f));
      if (!a8) continue;
      Uint32 src = (a8 << 24) | (static_cast<Uint32>(std::clamp(r, 0.0f, 255.0f)) << 16) |
                   (static_cast<Uint32>(std::clamp(gg, 0.0f, 255.0f)) << 8) | static_cast<Uint32>(std::clamp(bb, 0.0f, 255.0f));
      row[x] = BlendOver(row[x], src);
    }
  }
}

}  // namespace

bool SoftTriangles(const Texture* texture, const SDL_Vertex* v, int n, const int* indices, int indexCount) {
  auto& g = G();
  if (!g.surface) return false;
  const SDL_Surface* tex = nullptr;
  if (texture) {
    tex = texture->pixels();
    if (!tex || tex->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  }
  SDL_RenderFlush(g.renderer);
  SDL_Rect clip = Bounds();
  if (clip.w <= 0 || clip.h <= 0) return true;
  int count = indices ? indexCount : n;
  for (int i = 0; i + 2 < count; i += 3) {
    int a = indices ? indices[i] : i, b = indices ? indices[i + 1] : i + 1, c = indices ? indices[i + 2] : i + 2;
    FillTriangle(v[a], v[b], v[c], tex, clip);
  }
  return true;
}

}  // namespace twelve::gfx
