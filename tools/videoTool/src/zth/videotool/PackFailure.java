// A packing step that could not be done, with the reason the user reads on standard error.
package zth.videotool;

final class PackFailure extends Exception {
    private static final long serialVersionUID = 1L;

    PackFailure(String reason) {
        super(reason);
    }

    PackFailure(String reason, Throwable cause) {
        super(reason + ": " + cause.getMessage(), cause);
    }
}
