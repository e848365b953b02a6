// An X server of the test's own, on a display number the server picks free itself (-displayfd),
// so that tests running side by side never share one. It does not start afresh when its last
// client leaves (-noreset), which would close a browser's connection that came meanwhile.
import { spawn } from 'node:child_process';

export async function startXvfb() {
    const server = spawn('Xvfb', ['-displayfd', '3', '-nolisten', 'tcp', '-noreset', '-screen', '0', '1280x1024x24'],
                         { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
    let log = '';
    server.stderr.on('data', (data) => { log += data; });
    const display = await new Promise((resolve, reject) => {
        let written = '';
        server.stdio[3].on('data', (data) => {
            written += data;
            if (written.includes('\n'))
                resolve(`:${written.trim()}`);
        });
        server.on('error', reject);
        server.on('exit', (code) => reject(new Error(`Xvfb ended (${code}) before it named its display: ${log}`)));
    });
    return {
        display,
        stop: () => new Promise((resolve) => {
            if (server.exitCode !== null)
                return resolve();
            server.on('exit', resolve);
            server.kill();
        }),
    };
}
