;; Defines the command SuperFlatten, which the program's "Z값 삭제하기" loads and runs: the user picks
;; drawing elements, and their z values become 0.
(defun C:SuperFlatten () (c:Flatten))
