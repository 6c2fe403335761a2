// Prints the fuel share of revenue of a typical aircraft type of each decade
// on routes of 1,000, 3,500 and 8,000 km, as the month turn reckons it: a full
// flight at the standard fare, fuel at the middle of the fuel price band of the
// decade's first month. The typical type is the passenger type on sale then,
// with the range for the route, of the median fuel efficiency.
//
//   node fuel_shares.mjs <aircraft_types.txt>
import fs from 'node:fs';

const file = process.argv[2];
if (!file) {
  console.error('usage: node fuel_shares.mjs <aircraft_types.txt>');
  process.exit(2);
}
const PREMIUM_TYPE = 94;
const types = fs.readFileSync(file, 'utf8').split('\n').filter(Boolean).map((l) => l.split('\t')).map((f, i) => ({
  index: i, name: f[0], from: Number(f[4]), until: Number(f[5]), eff: Number(f[8]), classes: Number(f[10]), range: Number(f[12]),
}));
const fare = (km) => Math.trunc((Math.pow(km, 0.8) + 250) / 2.2) * 0.001;
const fuelPerSeat = (km, price, eff) => 0.00017 * km / 1000 * price / (1.2 * eff);

const distances = [1000, 3500, 8000];
console.log(`| decade | fuel price | ${distances.map((d) => `${d} km`).join(' | ')} |`);
console.log(`|---|---|${distances.map(() => '---').join('|')}|`);
for (let year = 1960; year <= 2020; year += 10) {
  const m = (year - 1960) * 12;
  const price = (0.6 * m + 200) * 1.1;
  const cells = distances.map((d) => {
    const list = types.filter((t) => t.index !== PREMIUM_TYPE && t.classes > 0 && t.from <= m && m < t.until && t.range >= d)
      .sort((x, y) => x.eff - y.eff);
    if (!list.length) return '-';
    const t = list[Math.floor(list.length / 2)];
    return `${Math.round(100 * fuelPerSeat(d, price, t.eff) / fare(d))} % (${t.name.trim()})`;
  });
  console.log(`| ${year}s | ${Math.round(price)} | ${cells.join(' | ')} |`);
}
