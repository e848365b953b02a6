// The benchmark's one table: a row is a name, the page's value, the baseline's, the bound and
// whether the value keeps it (true, false, or null where a row only informs), and the word for a
// value that does not.

export class Table {
    constructor() {
        this.rows = [];
    }

    add(name, value, baseline, bound, kept = null, missed = 'OVER') {
        this.rows.push({ name, value, baseline, bound, kept, missed });
    }

    get failed() {
        return this.rows.some((row) => row.kept === false);
    }

    print(out = process.stdout) {
        const verdict = ({ kept, missed }) => kept === null ? '' : kept ? 'within' : missed;
        out.write('| what | page | baseline | bound | verdict |\n|---|---|---|---|---|\n');
        for (const row of this.rows)
            out.write(`| ${row.name} | ${row.value} | ${row.baseline} | ${row.bound} | `
                      + `${verdict(row)} |\n`);
    }
}

export const ms = (value) => `${value.toFixed(2)} ms`;
export const kb = (bytes) => `${(bytes / 1000).toFixed(1)} KB`;
