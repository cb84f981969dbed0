# cmake -DSOURCE=<data folder> -DCIBLE=<build folder> -P CopierDonnees.cmake
#
# Copies the installation's folders that exist ("Ressources", "algebre",
# "icones") from SOURCE into CIBLE; files already there and unchanged are left
# alone.
# "Ressources/Textes.txt" holds the language the user chose: it is laid only
# where there is none yet, so that a new build keeps the choice.
foreach(dossier Ressources algebre icones)
    if(IS_DIRECTORY ${SOURCE}/${dossier})
        file(COPY ${SOURCE}/${dossier} DESTINATION ${CIBLE} PATTERN "Textes.txt" EXCLUDE)
    endif()
endforeach()
if(EXISTS ${SOURCE}/Ressources/Textes.txt AND NOT EXISTS ${CIBLE}/Ressources/Textes.txt)
    file(COPY ${SOURCE}/Ressources/Textes.txt DESTINATION ${CIBLE}/Ressources)
endif()
