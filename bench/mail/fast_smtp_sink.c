/* A fast SMTP sink for the delivery benchmark: one thread per connection, answers every command and throws
 * the message text away. It offers PIPELINING as mail servers do: commands are read line by line from a
 * buffer, and the replies wait in an output buffer until every command received so far has its answer (they
 * go out before the sink waits for more input), so a group of commands gets its replies in one write. It listens on 127.0.0.1:PORT, writes its process id into READY_FILE once it
 * listens, and on SIGTERM or SIGINT prints "accepted N connections M" on standard output and ends.
 *
 *   fast_smtp_sink PORT READY_FILE
 */
#define _GNU_SOURCE
#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pthread.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

static atomic_long accepted;
static atomic_long connections;
static volatile sig_atomic_t stopping;

static int send_all(int fd, const char *text) {
  size_t left = strlen(text);
  while (left > 0) {
    ssize_t n = send(fd, text, left, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    text += n;
    left -= (size_t)n;
  }
  return 0;
}

/* The connection's input: a buffer holding what was read and not yet used; and the replies not yet sent. */
struct input {
  int fd;
  char data[65536];
  size_t begin, end;
  char out[8192];
  size_t out_end;
};

static int flush_replies(struct input *in) {
  if (in->out_end == 0) return 0;
  in->out[in->out_end] = 0;
  in->out_end = 0;
  return send_all(in->fd, in->out);
}

static int reply(struct input *in, const char *text) {
  size_t n = strlen(text);
  if (in->out_end + n >= sizeof in->out && flush_replies(in) != 0) return -1;
  memcpy(in->out + in->out_end, text, n);
  in->out_end += n;
  return 0;
}

static int fill(struct input *in) {
  /* Everything received so far is answered: the replies go out before waiting for more. */
  if (flush_replies(in) != 0) return -1;
  if (in->begin > 0) {
    memmove(in->data, in->data + in->begin, in->end - in->begin);
    in->end -= in->begin;
    in->begin = 0;
  }
  if (in->end == sizeof in->data) return -1; /* a line longer than the buffer */
  for (;;) {
    ssize_t n = recv(in->fd, in->data + in->end, sizeof in->data - in->end, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return -1;
    in->end += (size_t)n;
    return 0;
  }
}

/* The next line without its CR LF, or NULL when the connection ended. */
static char *next_line(struct input *in) {
  for (;;) {
    char *start = in->data + in->begin;
    char *lf = memchr(start, '\n', in->end - in->begin);
    if (lf) {
      *lf = 0;
      if (lf > start && lf[-1] == '\r') lf[-1] = 0;
      in->begin = (size_t)(lf + 1 - in->data);
      return start;
    }
    if (fill(in) != 0) return NULL;
  }
}

static void *serve(void *arg) {
  struct input *in = malloc(sizeof *in);
  in->fd = (int)(long)arg;
  in->begin = in->end = in->out_end = 0;
  int one = 1;
  setsockopt(in->fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  atomic_fetch_add(&connections, 1);
  if (reply(in, "220 fast.sink.test ESMTP\r\n") != 0) goto done;
  for (char *line; (line = next_line(in)) != NULL;) {
    const char *answer = "250 OK\r\n";
    if (strncasecmp(line, "EHLO", 4) == 0) {
      answer = "250-fast.sink.test\r\n250-PIPELINING\r\n250-8BITMIME\r\n250 SIZE 104857600\r\n";
    } else if (strncasecmp(line, "DATA", 4) == 0) {
      if (reply(in, "354 End data with <CR><LF>.<CR><LF>\r\n") != 0) goto done;
      for (;;) {
        char *text = next_line(in);
        if (!text) goto done;
        if (text[0] == '.' && text[1] == 0) break;
      }
      atomic_fetch_add(&accepted, 1);
      answer = "250 Message accepted\r\n";
    } else if (strncasecmp(line, "QUIT", 4) == 0) {
      if (reply(in, "221 Bye\r\n") == 0) flush_replies(in);
      goto done;
    }
    if (reply(in, answer) != 0) goto done;
  }
done:
  close(in->fd);
  free(in);
  return NULL;
}

static void on_signal(int sig) {
  (void)sig;
  stopping = 1;
}

int main(int argc, char **argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s PORT READY_FILE\n", argv[0]);
    return 2;
  }
  int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int one = 1;
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  struct sockaddr_in address = {0};
  address.sin_family = AF_INET;
  address.sin_port = htons((unsigned short)atoi(argv[1]));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(listener, (struct sockaddr *)&address, sizeof address) != 0 || listen(listener, 512) != 0) {
    perror("fast_smtp_sink");
    return 1;
  }
  struct sigaction action = {0};
  action.sa_handler = on_signal;
  sigaction(SIGTERM, &action, NULL); /* no SA_RESTART: accept() returns with EINTR */
  sigaction(SIGINT, &action, NULL);
  signal(SIGPIPE, SIG_IGN);

  char temporary[4096];
  snprintf(temporary, sizeof temporary, "%s.tmp", argv[2]);
  FILE *ready = fopen(temporary, "w");
  if (!ready) {
    perror(temporary);
    return 1;
  }
  fprintf(ready, "%d\n", (int)getpid());
  fclose(ready);
  rename(temporary, argv[2]);

  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  pthread_attr_setstacksize(&attributes, 256 * 1024);
  while (!stopping) {
    int fd = accept4(listener, NULL, NULL, SOCK_CLOEXEC);
    if (fd < 0) continue;
    pthread_t thread;
    if (pthread_create(&thread, &attributes, serve, (void *)(long)fd) != 0) close(fd);
  }
  printf("accepted %ld connections %ld\n", atomic_load(&accepted), atomic_load(&connections));
  fflush(stdout);
  return 0;
}
