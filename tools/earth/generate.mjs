// Rasterises the two Earth textures of the globe from Natural Earth's land and
// country shapes (the world-atlas package, read with topojson-client) into raw
// RGB rasters. write_png.cpp turns them into the PNG files of assets/textures.
//
//   node generate.mjs <folder with node_modules> <output folder>
//
// Both textures are equirectangular: column x is longitude -180 + 360 (x + 0.5) / W,
// row y (row 0 at the top) is latitude 90 - 180 (y + 0.5) / H. Nothing here
// depends on the machine: integer colours from double arithmetic without
// trigonometry, so two runs give the same bytes.
import {readFileSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {join} from 'node:path';

const [modules, out] = process.argv.slice(2);
if (!modules || !out) {
    console.error('usage: node generate.mjs <folder with node_modules> <output folder>');
    process.exit(2);
}
const topojson = createRequire(join(modules, 'package.json'))('topojson-client');
const atlas = (name) => JSON.parse(readFileSync(join(modules, 'node_modules/world-atlas', name), 'utf8'));

const W = 4096;
const H = 2048;
const SUBROWS = 4;  // samples per pixel row; across a row the coverage is exact

const toX = (lon) => ((lon + 180) / 360) * W;
const toY = (lat) => ((90 - lat) / 180) * H;

// A ring as continuous pixel coordinates: an edge that jumps across the date
// line is taken the short way round, so the ring may reach beyond the map's
// edges. A ring that goes once round a pole (Antarctica's coast) is closed
// along that pole.
function unwrapRing(ring) {
    const pts = [];
    let shift = 0;
    for (let i = 0; i < ring.length; ++i) {
        const [lon, lat] = ring[i];
        if (i > 0) {
            const d = lon - ring[i - 1][0];
            if (d > 180) shift -= 360;
            else if (d < -180) shift += 360;
        }
        pts.push([toX(lon + shift), toY(lat)]);
    }
    const turns = Math.round((pts[pts.length - 1][0] - pts[0][0]) / W);
    if (turns !== 0) {
        const meanLat = ring.reduce((s, p) => s + p[1], 0) / ring.length;
        const poleY = meanLat < 0 ? H : 0;
        pts.push([pts[pts.length - 1][0], poleY], [pts[0][0], poleY]);
    }
    return pts;
}

// Coverage (0..1) of the union of rings by the even-odd rule: for every
// sub-row the ring crossings are sorted and the spans between them added with
// their exact fractional ends. Each ring is drawn three times, a map's width
// apart, so that the parts beyond the date line land on the other side.
function coverage(rings) {
    const crossings = Array.from({length: H * SUBROWS}, () => []);
    for (const ring of rings) {
        const pts = unwrapRing(ring);
        for (let i = 0; i < pts.length; ++i) {
            const [x1, y1] = pts[i];
            const [x2, y2] = pts[(i + 1) % pts.length];
            if (y1 === y2) continue;
            const top = Math.min(y1, y2), bottom = Math.max(y1, y2);
            const first = Math.max(0, Math.ceil(top * SUBROWS - 0.5));
            const last = Math.min(H * SUBROWS - 1, Math.ceil(bottom * SUBROWS - 0.5) - 1);
            for (let s = first; s <= last; ++s) {
                const y = (s + 0.5) / SUBROWS;
                const x = x1 + ((y - y1) / (y2 - y1)) * (x2 - x1);
                for (const offset of [-W, 0, W]) crossings[s].push(x + offset);
            }
        }
    }
    const cover = new Float64Array(W * H);
    const addSpan = (row, a, b) => {
        a = Math.max(0, a);
        b = Math.min(W, b);
        if (b <= a) return;
        const base = row * W;
        const ia = Math.floor(a), ib = Math.floor(b);
        const w = 1 / SUBROWS;
        if (ia === ib) {
            cover[base + ia] += (b - a) * w;
            return;
        }
        cover[base + ia] += (ia + 1 - a) * w;
        for (let x = ia + 1; x < ib; ++x) cover[base + x] += w;
        if (ib < W) cover[base + ib] += (b - ib) * w;
    };
    for (let s = 0; s < H * SUBROWS; ++s) {
        const xs = crossings[s].sort((a, b) => a - b);
        for (let k = 0; k + 1 < xs.length; k += 2) addSpan(Math.floor(s / SUBROWS), xs[k], xs[k + 1]);
    }
    for (let i = 0; i < cover.length; ++i) cover[i] = Math.min(1, cover[i]);
    return cover;
}

function polygonRings(geometry) {
    const polygons = geometry.type === 'Polygon' ? [geometry.coordinates] : geometry.coordinates;
    return polygons.flat();
}

// Anti-aliased lines about `width` pixels wide, as coverage (0..1).
function strokes(lines, width) {
    const cover = new Float64Array(W * H);
    const half = width / 2;
    for (const line of lines) {
        for (let i = 1; i < line.length; ++i) {
            const [lon1, lat1] = line[i - 1];
            const [lon2, lat2] = line[i];
            if (Math.abs(lon2 - lon1) > 180) continue;  // a cut along the date line, not a border
            const ax = toX(lon1), ay = toY(lat1), bx = toX(lon2), by = toY(lat2);
            const dx = bx - ax, dy = by - ay;
            const len2 = dx * dx + dy * dy;
            const x0 = Math.max(0, Math.floor(Math.min(ax, bx) - half - 1));
            const x1 = Math.min(W - 1, Math.ceil(Math.max(ax, bx) + half + 1));
            const y0 = Math.max(0, Math.floor(Math.min(ay, by) - half - 1));
            const y1 = Math.min(H - 1, Math.ceil(Math.max(ay, by) + half + 1));
            for (let y = y0; y <= y1; ++y)
                for (let x = x0; x <= x1; ++x) {
                    const px = x + 0.5 - ax, py = y + 0.5 - ay;
                    const t = len2 > 0 ? Math.max(0, Math.min(1, (px * dx + py * dy) / len2)) : 0;
                    const ex = px - t * dx, ey = py - t * dy;
                    const d = Math.sqrt(ex * ex + ey * ey);
                    const c = Math.max(0, Math.min(1, half + 0.5 - d));
                    const k = y * W + x;
                    if (c > cover[k]) cover[k] = c;
                }
        }
    }
    return cover;
}

// Pixels from each sea pixel to the nearest land pixel (a 3-4 chamfer, in
// tenths of a pixel after dividing by 3), capped at `cap`.
function distanceToLand(land, cap) {
    const big = cap * 3 + 100;
    const d = new Int32Array(W * H);
    for (let i = 0; i < d.length; ++i) d[i] = land[i] >= 0.5 ? 0 : big;
    const at = (x, y) => d[y * W + x];
    for (let y = 0; y < H; ++y)
        for (let x = 0; x < W; ++x) {
            let v = at(x, y);
            if (v === 0) continue;
            if (x > 0) v = Math.min(v, at(x - 1, y) + 3);
            if (y > 0) {
                v = Math.min(v, at(x, y - 1) + 3);
                if (x > 0) v = Math.min(v, at(x - 1, y - 1) + 4);
                if (x < W - 1) v = Math.min(v, at(x + 1, y - 1) + 4);
            }
            d[y * W + x] = v;
        }
    for (let y = H - 1; y >= 0; --y)
        for (let x = W - 1; x >= 0; --x) {
            let v = at(x, y);
            if (v === 0) continue;
            if (x < W - 1) v = Math.min(v, at(x + 1, y) + 3);
            if (y < H - 1) {
                v = Math.min(v, at(x, y + 1) + 3);
                if (x < W - 1) v = Math.min(v, at(x + 1, y + 1) + 4);
                if (x > 0) v = Math.min(v, at(x - 1, y + 1) + 4);
            }
            d[y * W + x] = v;
        }
    const pixels = new Float64Array(W * H);
    for (let i = 0; i < d.length; ++i) pixels[i] = Math.min(cap, d[i] / 3);
    return pixels;
}

const mix = (a, b, t) => a.map((v, i) => v + (b[i] - v) * t);
const smooth = (e0, e1, x) => {
    const t = Math.max(0, Math.min(1, (x - e0) / (e1 - e0)));
    return t * t * (3 - 2 * t);
};

// The land's colour by latitude: green tropics, drier greens in the middle
// latitudes, grey-green taiga, ice towards the poles.
function landColour(lat) {
    const a = Math.abs(lat);
    const tropics = [64, 122, 58], temperate = [112, 140, 78], taiga = [98, 112, 84], ice = [226, 232, 238];
    let c = mix(tropics, temperate, smooth(18, 34, a));
    c = mix(c, taiga, smooth(48, 60, a));
    return mix(c, ice, smooth(lat < 0 ? 58 : 64, lat < 0 ? 64 : 78, a));
}

function writeRaster(name, shade) {
    const rgb = Buffer.alloc(W * H * 3);
    for (let y = 0; y < H; ++y) {
        const lat = 90 - (180 * (y + 0.5)) / H;
        for (let x = 0; x < W; ++x) {
            const c = shade(y * W + x, lat);
            const k = (y * W + x) * 3;
            for (let i = 0; i < 3; ++i) rgb[k + i] = Math.max(0, Math.min(255, Math.round(c[i])));
        }
    }
    writeFileSync(join(out, name), rgb);
}

const landTopology = atlas('land-50m.json');
const countryTopology = atlas('countries-50m.json');
const land = coverage(polygonRings(topojson.feature(landTopology, landTopology.objects.land).features[0].geometry));
const borders = strokes(topojson.mesh(countryTopology, countryTopology.objects.countries, (a, b) => a !== b)
                            .coordinates, 1.1);
const shore = distanceToLand(land, 14);

// Plain: land and sea only.
const seaPlain = [24, 64, 112], landPlain = [92, 138, 76];
writeRaster('earth_plain.rgb', (i) => mix(seaPlain, landPlain, land[i]));

// Detailed: deep sea darkening away from the coasts, shallows beside them,
// land by latitude with a darker coastline and the country borders.
const deep = [12, 38, 80], open = [20, 58, 106], shallow = [46, 104, 150], coast = [54, 72, 52], border = [236, 226, 188];
writeRaster('earth_detail.rgb', (i, lat) => {
    const s = shore[i];
    let sea = mix(shallow, open, smooth(0, 8, s));
    sea = mix(sea, deep, smooth(8, 14, s) * 0.6);
    const l = land[i];
    const edge = 1 - Math.abs(2 * l - 1);  // 1 where the coverage is half: on the coastline
    let c = mix(sea, landColour(lat), l);
    c = mix(c, coast, edge * 0.45);
    return mix(c, border, borders[i] * 0.7 * Math.min(1, l * 2));
});
console.log(`earth: ${W} x ${H}, land ${(land.reduce((s, v) => s + v, 0) / land.length * 100).toFixed(2)} % of the map`);

// The coastlines and the country borders as lines, which the globe draws
// sharp over the textures when it is zoomed in past what their pixels can
// show. One polyline a line of text: its kind (c a coast, b a border), then
// longitude,latitude pairs in degrees to a thousandth. A line is cut where it
// jumps across the date line, and the closing edges along the south pole are
// left out: neither is a coast or a border.
function lineRecords(kind, lines) {
    const records = [];
    const flush = (run) => {
        if (run.length >= 2) records.push(kind + ' ' + run.map(([lon, lat]) => `${lon.toFixed(3)},${lat.toFixed(3)}`).join(' '));
    };
    for (const line of lines) {
        let run = [];
        for (const [lon, lat] of line) {
            const last = run[run.length - 1];
            if (lat < -89.9 || (last && Math.abs(lon - last[0]) > 180)) {
                flush(run);
                run = lat < -89.9 ? [] : [[lon, lat]];
                continue;
            }
            run.push([lon, lat]);
        }
        flush(run);
    }
    return records;
}
const coastRecords = lineRecords('c', topojson.mesh(landTopology, landTopology.objects.land).coordinates);
const borderRecords = lineRecords('b', topojson.mesh(countryTopology, countryTopology.objects.countries, (a, b) => a !== b)
                                           .coordinates);
writeFileSync(join(out, 'earth_lines.txt'),
              '# Coastlines (c) and country borders (b) of Natural Earth 1:50m, longitude,latitude in degrees;\n' +
                  '# made by tools/earth/run.sh.\n' + [...coastRecords, ...borderRecords].join('\n') + '\n');
console.log(`earth lines: ${coastRecords.length} coast and ${borderRecords.length} border lines`);
