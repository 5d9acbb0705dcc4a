// The page around the game's canvas: the options the address gives, the loading screen, and what the
// game asks of the page (window.velviraPage). The game itself is velvira.js with velvira.wasm and
// velvira.data, loaded after this script.
'use strict';

(function () {
    const byId = (id) => document.getElementById(id);

    // ?script=demo.script&seed=1&window=768x1024&reward-count=2: the game's options of the same names.
    // A script names a file of the page's file system (the demo script is preloaded as /demo.script).
    function gameArguments() {
        const query = new URLSearchParams(window.location.search);
        const args = [];
        for (const option of ['script', 'seed', 'window', 'reward-count']) {
            if (!query.has(option))
                continue;
            let value = query.get(option);
            if (option === 'script' && !value.startsWith('/'))
                value = '/' + value;
            args.push('--' + option, value);
        }
        return args;
    }

    let noticeTimer = 0;
    const page = {
        // Milliseconds since the page was opened: the game's files loaded and compiled, its first frame.
        timings: { ready: null, firstFrame: null },
        // Set when the address's script has been played: { error } (empty when it went well).
        script: null,
        // Set when the game has ended: the reason shown.
        ended: null,
        notice(text) {
            const notice = byId('notice');
            notice.textContent = text;
            notice.hidden = false;
            notice.classList.remove('fading');
            clearTimeout(noticeTimer);
            noticeTimer = setTimeout(() => notice.classList.add('fading'), 3000);
        },
        download(name, bytes) {
            const link = document.createElement('a');
            link.href = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
            link.download = name;
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(() => URL.revokeObjectURL(link.href), 60000);
        },
        scriptEnded(error) {
            page.script = { error };
            if (error)
                console.error('velvira: ' + error);
        },
        gameEnded(why) {
            page.ended = why;
            byId('loading').hidden = true;
            const ended = byId('ended');
            ended.textContent = why;
            ended.hidden = false;
        },
    };
    window.velviraPage = page;

    window.Module = {
        canvas: byId('canvas'),
        arguments: gameArguments(),
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
        setStatus(text) {
            const found = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
            const progress = byId('progress');
            if (found) {
                progress.value = Number(found[1]);
                progress.max = Number(found[2]);
            }
        },
        onRuntimeInitialized() {
            page.timings.ready = performance.now();
            byId('loading').hidden = true;
            requestAnimationFrame(() => { page.timings.firstFrame = performance.now(); });
        },
        onAbort(what) {
            page.gameEnded('Velvira stopped: ' + what);
        },
    };
})();
