// Loads recording scripts as a page does, in a context with a window, and
// prints each recording expanded by docs/steps/recording.js, as JSON, for the
// recorder's tests to hold against the Python reader.
import fs from "node:fs";
import path from "node:path";
import vm from "node:vm";
import {fileURLToPath} from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const context = {};
context.window = context;
vm.createContext(context);
for (const file of [path.join(here, "..", "..", "docs", "steps", "recording.js"), ...process.argv.slice(2)])
	vm.runInContext(fs.readFileSync(file, "utf8"), context, {filename: file});
const expanded = context.arrayReportRecordings.map((stored) => context.arrayReportRecording.expand(stored));
process.stdout.write(JSON.stringify(expanded));
