// Prints Lighthouse's scores (the median over the reports given) and fails when accessibility,
// best practices or SEO fall below what the page must keep; lists the failing audits.
// Usage: node lighthouse-summary.mjs REPORT.json...
import { readFileSync } from "node:fs";

const required = { accessibility: 0.95, "best-practices": 1.0, seo: 1.0 };
const metrics = ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time",
  "speed-index", "cumulative-layout-shift"];
const reports = process.argv.slice(2).map((path) => JSON.parse(readFileSync(path, "utf8")));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

let failed = false;
for (const [id, category] of Object.entries(reports[0].categories)) {
  const scores = reports.map((r) => r.categories[id].score);
  console.log(`lighthouse: ${id} ${median(scores).toFixed(2)} (runs: ${scores.map((s) => s.toFixed(2)).join(", ")})`);
  if (id in required && Math.min(...scores) < required[id]) {
    failed = true;
    console.error(`lighthouse: FAILED: ${id} below ${required[id]}`);
    for (const ref of category.auditRefs) {
      const audit = reports[0].audits[ref.id];
      if (ref.weight > 0 && audit.score !== null && audit.score < 1)
        console.error(`lighthouse:   ${ref.id}: ${audit.title}`);
    }
  }
}
for (const id of metrics) {
  const values = reports.map((r) => r.audits[id].numericValue);
  const shown = reports.map((r) => r.audits[id].displayValue).join(", ");
  console.log(`lighthouse: ${reports[0].audits[id].title}: median ${median(values).toFixed(id === "cumulative-layout-shift" ? 3 : 0)} (${shown})`);
}
const bytes = reports.map((r) => r.audits["total-byte-weight"].numericValue);
console.log(`lighthouse: transfer ${median(bytes)} bytes`);
process.exit(failed ? 1 : 0);
