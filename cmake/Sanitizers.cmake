# AddressSanitizer and UndefinedBehaviorSanitizer; any report ends the process.
# Fuzz builds are always sanitized.
if(QV_SANITIZE OR QV_FUZZ)
    set(qv_drapeaux_sanitizers
        -fsanitize=address,undefined
        -fno-omit-frame-pointer
        -fno-sanitize-recover=all
    )
    target_compile_options(qv_options INTERFACE ${qv_drapeaux_sanitizers})
    target_link_options(qv_options INTERFACE ${qv_drapeaux_sanitizers})
endif()
