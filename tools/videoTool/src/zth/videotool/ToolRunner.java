// Runs the Android and Java tools as child processes: an argument vector, never a shell.
package zth.videotool;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;

final class ToolRunner {
    // The tool running now, if any, and whether the run has been ended from outside: after that
    // no tool starts any more. Both are guarded by the class.
    private static Process running;
    private static boolean ended;

    private ToolRunner() {
    }

    // Runs the command in the folder and waits for it; a start failure or an exit status other
    // than 0 fails with the tool's own output as the reason.
    static void run(List<String> command, Path folder) throws PackFailure {
        String tool = Path.of(command.get(0)).getFileName().toString();
        ProcessBuilder builder = new ProcessBuilder(command).directory(folder.toFile()).redirectErrorStream(true)
                .redirectInput(ProcessBuilder.Redirect.from(Path.of("/dev/null").toFile()));
        try {
            Process process = start(builder, tool);
            String output = new String(process.getInputStream().readAllBytes(), StandardCharsets.UTF_8).strip();
            int status = process.waitFor();
            if (status != 0)
                throw new PackFailure(tool + " failed (exit status " + status + ")" + (output.isEmpty() ? "" : ":\n" + output));
        } catch (IOException e) {
            throw new PackFailure("cannot run " + tool, e);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            throw new PackFailure("interrupted while " + tool + " ran", e);
        } finally {
            synchronized (ToolRunner.class) {
                running = null;
            }
        }
    }

    private static synchronized Process start(ProcessBuilder builder, String tool) throws IOException, PackFailure {
        if (ended)
            throw new PackFailure("ended before " + tool + " ran");
        running = builder.start();
        return running;
    }

    // Ends the running tool and everything it started, and waits until they have gone, so that
    // nothing writes into the scratch folder any more.
    static void endRunning() {
        Process process;
        synchronized (ToolRunner.class) {
            ended = true;
            process = running;
        }
        if (process == null)
            return;
        List<ProcessHandle> all = new ArrayList<>(process.descendants().toList());
        all.add(process.toHandle());
        all.forEach(ProcessHandle::destroyForcibly);
        for (ProcessHandle handle : all)
            try {
                handle.onExit().get(5, TimeUnit.SECONDS);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                return;
            } catch (ExecutionException | TimeoutException e) {
                // Gone or stuck: the removal of the folder does what it can.
            }
    }
}
